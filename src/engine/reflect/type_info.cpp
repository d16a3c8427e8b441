/*
 * Keeps the registry of described types and methods, looks them up by name, and copies values by
 * their type tables. Static initialisers add type getters and methods; the sorted type list and
 * the name index are built from them on first use and then kept, so a type added later is not
 * seen. A Value pairs an address with its type, and moving to a base changes both together.
 * CopyValue chooses the way to copy by kind and calls itself for fields, elements and shared
 * objects, passing `remap` along for the references it meets.
 */
#include "engine/reflect/type_info.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/object/errors.h"
#include "engine/reflect/register.h"
#include "engine/scene/data_asset.h"
#include "engine/text/text.h"

namespace Engine {
namespace {

/// Filled by static initialisers and constant from `main` on.
struct Registrations {
    // Getters rather than tables: they are not called until RegisteredTypes needs them, after
    // registration.
    std::vector<TypeGetter> types;
    std::vector<MethodInfo> methods;

    static Registrations& Get() {
        // A local static is created on first use, so it exists whichever source file's
        // initialisers run first.
        static Registrations registrations;
        return registrations;
    }
};

std::map<std::string_view, const TypeInfo*> IndexByName() {
    std::map<std::string_view, const TypeInfo*> index;
    for (const TypeInfo* type : RegisteredTypes()) {
        const auto [entry, isNew] = index.emplace(type->Name(), type);
        // Two types with the same short name make it ambiguous, and null records that. With A::Row
        // and B::Row, looking up Row finds nothing, while either full name still works.
        if (!isNew) entry->second = nullptr;
    }
    // A second pass, so that a full name wins over any clash of short names.
    for (const TypeInfo* type : RegisteredTypes()) index[type->qualifiedName] = type;
    return index;
}

void CopyRecord(Value to, Value from, const std::function<Object*(Object*)>& remap) {
    const TypeInfo& type = *to.type;
    // Both sides have the same type, as CopyValue has checked, so their bases and field indexes
    // match.
    if (type.base) CopyRecord(to.Base(), from.Base(), remap);
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
        const TypeInfo* fieldType = &type.fields[i].type();
        CopyValue({type.fieldAddress(to.address, i), fieldType}, {type.fieldAddress(from.address, i), fieldType},
                  remap);
    }
}

void CopyShared(Value to, Value from, const std::function<Object*(Object*)>& remap) {
    const TypeInfo& type = *to.type;
    const Value original = type.pointee(from.address);
    // Null and data assets are assigned as pointers, so an asset stays shared between original and
    // copy. Anything else gets a new object, one for each pointer copied.
    if (!original || original.As<DataAsset>()) return type.assign(to.address, from.address);
    const OwnedValue copy(*original.type);
    CopyValue(copy.value, original, remap);
    // The copy was made as the type of the original, which may derive from the declared element
    // type, so its address is converted to that one. The owner still destroys it as what it was
    // created. `to` changes only after the copy has succeeded.
    type.share(to.address, {copy.owner, copy.value.AddressAs(*type.element().id)});
}

}  // namespace

bool Detail::AddTypes(std::initializer_list<TypeGetter> types) {
    auto& all = Registrations::Get().types;
    all.insert(all.end(), types);
    // The result lets registration run as the initialiser of a static constant. AddMethod has to
    // return true as well, because registrations are chained with `&&` and a false would skip the
    // rest.
    return true;
}

bool Detail::AddMethod(MethodInfo method) {
    Registrations::Get().methods.push_back(std::move(method));
    return true;
}

const std::vector<const TypeInfo*>& RegisteredTypes() {
    static const std::vector<const TypeInfo*> types = [] {
        std::vector<const TypeInfo*> all;
        for (const TypeGetter get : Registrations::Get().types) all.push_back(&get());
        // Makes the order independent of the order of static initialisation, and brings repeats of
        // a type together for `unique`.
        std::ranges::sort(all, {}, &TypeInfo::qualifiedName);
        all.erase(std::ranges::unique(all).begin(), all.end());
        return all;
    }();
    return types;
}

const TypeInfo* FindType(std::string_view name) {
    static const auto index = IndexByName();
    // Data may use dots: Shop.Row is looked up as Shop::Row. The result is null for an unknown
    // name and for an ambiguous short one.
    const auto found = index.find(ReplaceAll(name, ".", "::"));
    return found == index.end() ? nullptr : found->second;
}

std::string_view TypeInfo::Name() const {
    std::string_view name = qualifiedName;
    // Drops only the outermost scope, then an unnamed namespace: Engine::Detail::Row gives
    // Detail::Row, and Engine::(anonymous namespace)::Row gives Row.
    if (const std::size_t scope = name.find("::"); scope != std::string_view::npos) name.remove_prefix(scope + 2);
    if (constexpr std::string_view kUnnamed = "(anonymous namespace)::"; name.starts_with(kUnnamed)) {
        name.remove_prefix(kUnnamed.size());
    }
    return name;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const { return this == &other || (base && base->DerivesFrom(other)); }

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Own fields come first, so one hides a base field of the same name.
    const auto own = std::ranges::find(fields, name, &FieldInfo::name);
    if (own != fields.end()) return &*own;
    return base ? base->FindField(name) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const MethodInfo& method : Registrations::Get().methods) {
        if (method.name == name && *method.owner == *id) return &method;
    }
    // Methods are registered under the class named there, so inherited ones are found by climbing
    // the bases.
    return base ? base->FindMethod(name) : nullptr;
}

std::string TypeInfo::NameOfMember(int value) const {
    const auto member = std::ranges::find(members, value, &EnumMember::value);
    // A value without a member of its own, such as a combination of flags, is given as its number.
    // FindMember does not read such numbers back.
    return member == members.end() ? std::to_string(value) : member->name;
}

std::optional<int> TypeInfo::FindMember(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &EnumMember::name);
    return member == members.end() ? std::nullopt : std::optional(member->value);
}

void* Value::AddressAs(const std::type_info& wanted) const {
    if (!address) return nullptr;
    // Climbs one base at a time, because each step may shift the address. Past the last base the
    // Value is empty, which ends the search with null.
    return *type->id == wanted ? address : Base().AddressAs(wanted);
}

Value Value::Base() const { return address && type->base ? Value{type->toBase(address), type->base} : Value(); }

Value Value::Field(std::string_view name) const {
    if (!address) return {};
    for (std::size_t i = 0; i < type->fields.size(); ++i) {
        if (type->fields[i].name == name) return {type->fieldAddress(address, i), &type->fields[i].type()};
    }
    // Goes through Base so that the address is converted along with the type; an empty Value ends
    // the recursion.
    return Base().Field(name);
}

std::optional<std::any> Value::Call(std::string_view method) const {
    const MethodInfo* found = address ? type->FindMethod(method) : nullptr;
    // `nullopt` means that there is no such method without a parameter. A void method gives an
    // `any` that is present but empty.
    if (!found || found->parameter) return std::nullopt;
    // The call casts the bare pointer to the class that registered the method, so it needs the
    // address of that base part.
    return std::optional<std::any>(std::in_place, found->call(AddressAs(*found->owner), nullptr));
}

Value ValueOfObject(const Reflected& object) {
    const TypeInfo& type = object.GetType();
    // The type is the object's actual one, and the address is converted from the Reflected base to
    // match it.
    return {type.fromReflected(const_cast<Reflected*>(&object)), &type};
}

OwnedValue::OwnedValue(const TypeInfo& type) {
    if (!type.create) throw DataError(fmt::format("a {} cannot be made from data", type.Name()));
    // The type's own `destroy` is the deleter, since the owner holds only an untyped pointer.
    // `value` is valid as long as the owner lives.
    owner.reset(type.create(), type.destroy);
    value = {owner.get(), &type};
}

void CopyValue(Value to, Value from, const std::function<Object*(Object*)>& remap) {
    const TypeInfo& type = *to.type;
    // The types have to be identical; a derived type is refused too.
    if (from.type != &type)
        throw CastError(fmt::format("a {} cannot be copied into a {}", from.type->Name(), type.Name()));
    // Copying onto itself has to stop here, before `reset` below could discard the elements still
    // to be read.
    if (to.address == from.address) return;

    // Tested before `assign`, which shared pointers have too but which would copy just the
    // pointer.
    if (type.kind == TypeKind::Shared) {
        CopyShared(to, from, remap);
    } else if (type.assign) {
        type.assign(to.address, from.address);
    } else if (type.kind == TypeKind::Reference) {
        Object* target = type.target(from.address);
        // `remap` can redirect a reference, for example to the counterpart in a copied group of
        // objects. Without it the copy points to the same target.
        type.bind(to.address, target && remap ? remap(target) : target);
    } else if (type.kind == TypeKind::Record) {
        // Runs on the source before its fields are read, just as `afterRead` runs on the copy once
        // all fields are in. Nested records finish theirs before the outer one.
        if (type.beforeWrite) type.beforeWrite(from.address);
        CopyRecord(to, from, remap);
        if (const DataAsset* asset = from.As<DataAsset>()) to.As<DataAsset>()->SetAssetName(asset->AssetName());
        if (type.afterRead) type.afterRead(to.address);
    } else {
        const std::size_t count = type.count(from.address);
        const TypeInfo* element = &type.element();
        // Sized before the elements are visited, so each index exists on both sides.
        type.reset(to.address, count);
        for (std::size_t i = 0; i < count; ++i) {
            type.visit(from.address, i, [&](void* original) {
                // Visiting lends an element's address only to its callback, so the two visits are
                // nested to have both at once.
                type.visit(to.address, i, [&](void* copy) { CopyValue({copy, element}, {original, element}, remap); });
            });
        }
    }
}

}  // namespace Engine
