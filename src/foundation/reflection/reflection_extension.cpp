/*
 * Looks up types by name and reads members of objects by name. Type lookup goes from the narrowest
 * scope to the widest, and the first match wins. Member reads try a field and then a registered
 * getter; the public `GetIntValue` and `GetIntValues` turn a missing member into a log entry and a
 * fallback result, while a member of the wrong type raises `CastError`.
 */
#include "foundation/reflection/reflection_extension.h"

namespace Orvik::ReflectionExtension {

namespace {

constexpr std::string_view kFrameworkNamespace = "Orvik";
// Marks a missing member, so that a real 0 or -1 can still be told apart from it.
constexpr int kMissingInt = std::numeric_limits<int>::min();

/// `FindType` also answers to names without their namespace; this does not.
const TypeInfo* FindByFullName(std::string_view name) {
    const TypeInfo* type = FindType(name);
    // Qualified names are written with `::`, so "Orvik.IntInt" is compared as "Orvik::IntInt".
    return type && type->qualifiedName == ReplaceAll(name, ".", "::") ? type : nullptr;
}

template <class T>
std::optional<T> ReadMember(const Reflected& object, std::string_view name) {
    const Value self = ValueOfObject(object);
    // `Cast` gives null only when there is no such field. A field of another type throws here and
    // does not fall through to a getter.
    if (const T* field = Cast<T>(self.Field(name))) return *field;

    const std::optional<std::any> property = self.Call(name);
    if (!property) return std::nullopt;
    // `any_cast` matches the exact type: a getter that returns a float is not converted to an int.
    if (const T* value = std::any_cast<T>(&*property)) return *value;
    throw CastError(fmt::format("{} is not of the wanted type", name));
}

template <class T>
std::optional<T> ReadMember(const Component& component, std::string_view name) {
    // The cast selects the overload for `Reflected`; without it this function would call itself
    // without end.
    std::optional<T> value = ReadMember<T>(static_cast<const Reflected&>(component), name);
    if (!value) Log::Error(fmt::format("not found{} in{}", name, component.Describe()));
    return value;
}

std::string Describe(const DataAsset& asset) { return fmt::format("{}:{}", asset.AssetName(), asset.GetType().Name()); }

}  // namespace

const TypeInfo* GetType(std::string_view nameSpace, std::string_view className) {
    // The order lets a type in `nameSpace` hide a framework type of the same name.
    for (const std::string_view scope : {nameSpace, kFrameworkNamespace}) {
        if (const TypeInfo* type = OrvikExtensions::GetType(scope, className)) return type;
    }
    return FindType(className);
}

const TypeInfo* FindTypeInDomain(std::string_view typeName, std::string_view nameSpace) {
    const TypeInfo* type = FindByFullName(typeName);
    return type ? type : GetType(nameSpace, typeName);
}

const TypeInfo* FindTypeInDomain(BuiltInEnumType typeName, std::string_view nameSpace) {
    return FindTypeInDomain(EnumName(typeName), nameSpace);
}

int GetIntValue(const Component& go, std::string_view pName) {
    return ReadMember<int>(go, pName).value_or(kMissingInt);
}

int GetIntValue(const DataAsset& go, std::string_view pName) {
    const std::optional<int> value = ReadMember<int>(go, pName);
    if (!value) Log::Error(fmt::format("not found {} in {}", pName, Describe(go)));
    return value.value_or(kMissingInt);
}

std::optional<std::vector<int>> GetIntValues(const Component& go, std::string_view pName) {
    return ReadMember<std::vector<int>>(go, pName);
}

std::optional<std::vector<int>> GetIntValues(const DataAsset& go, std::string_view pName) {
    std::optional<std::vector<int>> values = ReadMember<std::vector<int>>(go, pName);
    if (!values) Log::Error("not found" + Describe(go));
    return values;
}

Value FieldOf(const TypeInfo& type, std::string_view field, Value obj) {
    // Checked before the object is, so an unknown field gives an empty value even when the object
    // is of an unrelated type.
    if (!type.FindField(field)) return {};
    // The address has to be that of the `type` part of the object, because the field is then
    // looked up from `type` and not from the object's actual class.
    void* const address = obj.AddressAs(*type.id);
    if (!address) throw CastError(fmt::format("the object is not a {}", type.Name()));
    return Value{address, &type}.Field(field);
}

}  // namespace Orvik::ReflectionExtension

namespace Orvik::OrvikExtensions {

const TypeInfo* GetType(std::string_view nameSpace, std::string_view className) {
    return ReflectionExtension::FindByFullName(fmt::format("{}.{}", nameSpace, className));
}

Reactive<int>* GetIntReactiveProperty(const TypeInfo& type, std::string_view field, const Reflected& obj) {
    return ReflectionExtension::GetPrivateFieldValue<Reactive<int>>(type, field, obj);
}

Reactive<int>* GetIntReactiveProperty(const FieldInfo& field, const Reflected& obj) {
    // Only the name is taken from `field`; it is looked up again in the object's actual type.
    return GetIntReactiveProperty(obj.GetType(), field.name, obj);
}

}  // namespace Orvik::OrvikExtensions
