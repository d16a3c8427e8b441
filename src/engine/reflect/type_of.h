/*
 * Builds the run-time description of a C++ type, filling its function pointers with lambdas that
 * cast an untyped address back to the real type. TypeOf is the way in: it takes a class's own
 * StaticType, a built-in entry, or the Describe overload that matches the type. Descriptions made
 * here live in function-local statics, so they are built on first use and keep one address. They
 * hold the getters of their element and field types uncalled, which lets a record contain a list
 * of itself. The functions at the end apply descriptions to values, copies and enumerations.
 */
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/math/vectors.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_info.h"

namespace Engine {

template <class T>
class Reactive;

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

std::string_view TypeNameIn(std::string_view signature);
std::vector<EnumMember> ParseEnumMembers(std::string_view declaration);
std::vector<FieldInfo> NameFields(std::string_view names, std::initializer_list<TypeGetter> types);
/// Numbers, texts, vectors and quaternions.
const TypeInfo& BuiltInType(const std::type_info& id);

template <class T>
std::string_view QualifiedName() {
    // The signature text has static storage, so the view may be kept in a description for good.
    return TypeNameIn(__PRETTY_FUNCTION__);
}

template <class T, class... Options>
constexpr bool kIsOneOf = (std::is_same_v<T, Options> || ...);

template <class T>
void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
TypeInfo BasicType(TypeKind kind) {
    TypeInfo type;
    type.kind = kind;
    type.id = &typeid(T);
    type.qualifiedName = QualifiedName<T>();
    // Without a default constructor both pointers stay null. The parentheses in `new T()`
    // value-initialise, so a plain number starts at zero.
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); };
    }
    return type;
}

// Carries the field types as a type of its own, so they can be had from a visit that is never run.
template <class... Fields>
struct FieldTypes {
    static std::vector<FieldInfo> Named(std::string_view names) { return NameFields(names, {&TypeOf<Fields>...}); }
};

// Its call serves only inside decltype: the deduced parameters name the field types, and no record
// has to exist.
struct ListFieldTypes {
    template <class... Fields>
    FieldTypes<Fields...> operator()(Fields&...) const {
        return {};
    }
};

// Picks one visited field by position. EngineVisitFields also gives the order of TypeInfo::fields,
// so the same index fits both.
struct PickField {
    std::size_t index;

    template <class... Fields>
    void* operator()(Fields&... fields) const {
        // The closing null keeps the array from being empty, which the language forbids, when a
        // record has no fields.
        void* const addresses[] = {&fields..., nullptr};
        return addresses[index];
    }
};

template <class T>
TypeInfo DescribeRecord() {
    // A class without its own macro inherits EngineSelf from its base, so the name refers to the
    // base and the comparison fails.
    static_assert(std::is_same_v<T, typename T::EngineSelf>, "this type lacks its own ENGINE_TYPE or ENGINE_RECORD");
    using Base = typename T::EngineBase;

    TypeInfo type = BasicType<T>(TypeKind::Record);
    type.fields = decltype(std::declval<T&>().EngineVisitFields(ListFieldTypes()))::Named(T::kEngineFieldNames);
    type.fieldAddress = [](void* record, std::size_t i) {
        return static_cast<T*>(record)->EngineVisitFields(PickField{i});
    };
    // The base is described at once rather than through a getter, which is fine because
    // inheritance cannot be circular. Void and Reflected end the chain, so a class directly below
    // them has a null base.
    if constexpr (!kIsOneOf<Base, void, Reflected>) {
        type.base = &Base::StaticType();
        // The cast may shift the address, since a base need not lie at the start of the object.
        type.toBase = [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); };
    }
    if constexpr (std::is_base_of_v<Reflected, T>) {
        type.toReflected = [](void* record) -> Reflected* { return static_cast<T*>(record); };
        type.fromReflected = [](Reflected* object) -> void* { return static_cast<T*>(object); };
    }
    // Parse alone makes a record readable from text as well as field by field. Together with
    // ToText the record becomes a text value that is also assigned whole. A set toText therefore
    // implies a set parse, and ReadRecord relies on that.
    if constexpr (requires(T& record) { record = T::Parse(std::string_view()); }) {
        type.parse = [](void* record, std::string_view text) { *static_cast<T*>(record) = T::Parse(text); };
        if constexpr (requires(const T& record) { record.ToText(); }) {
            type.toText = [](const void* record) -> std::string { return static_cast<const T*>(record)->ToText(); };
            type.assign = &Assign<T>;
        }
    }
    if constexpr (requires(T& record) { record.BeforeWrite(); }) {
        type.beforeWrite = [](void* record) { static_cast<T*>(record)->BeforeWrite(); };
    }
    if constexpr (requires(T& record) { record.AfterRead(); }) {
        type.afterRead = [](void* record) { static_cast<T*>(record)->AfterRead(); };
    }
    return type;
}

template <class T>
const TypeInfo& RecordType() {
    static const TypeInfo type = DescribeRecord<T>();
    return type;
}

template <class T>
    requires std::is_enum_v<T>
TypeInfo Describe(T*) {
    // Enum values are written through their address as an int, which is valid only when the sizes
    // agree.
    static_assert(sizeof(T) == sizeof(int));
    TypeInfo type = BasicType<T>(TypeKind::Enum);
    type.assign = &Assign<T>;
    // Without an EngineEnumText for the enumeration the list stays empty, and no value can be
    // found by name.
    if constexpr (requires { EngineEnumText(T()); }) type.members = ParseEnumMembers(EngineEnumText(T()));
    return type;
}

template <class Container, class Element>
TypeInfo ContainerType(TypeKind kind) {
    TypeInfo type = BasicType<Container>(kind);
    type.element = &TypeOf<Element>;
    return type;
}

template <class T>
TypeInfo Describe(std::vector<T>*) {
    using List = std::vector<T>;
    TypeInfo type = ContainerType<List, T>(TypeKind::List);
    type.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
    // Assigning a new list, unlike resizing the old one, leaves no earlier element behind.
    type.reset = [](void* list, std::size_t count) { *static_cast<List*>(list) = List(count); };
    type.visit = [](void* list, std::size_t index, const TypeInfo::Visit& visit) {
        auto&& element = (*static_cast<List*>(list))[index];
        // A packed std::vector<bool> has no bool to point to, so the visitor works on a copy that
        // is stored back afterwards. If the visitor throws, the element keeps its old value.
        if constexpr (std::is_same_v<T, bool>) {
            bool unpacked = element;
            visit(&unpacked);
            element = unpacked;
        } else {
            visit(&element);
        }
    };
    return type;
}

template <class T, std::size_t N>
TypeInfo Describe(std::array<T, N>*) {
    using List = std::array<T, N>;
    TypeInfo type = ContainerType<List, T>(TypeKind::List);
    type.count = [](const void*) { return N; };
    // The size is fixed, so the wanted count is ignored and all N elements become defaults.
    // Callers ask `count` afterwards to learn how many values fit.
    type.reset = [](void* list, std::size_t) { *static_cast<List*>(list) = List(); };
    type.visit = [](void* list, std::size_t i, const TypeInfo::Visit& visit) {
        visit(&(*static_cast<List*>(list))[i]);
    };
    return type;
}

template <class T>
TypeInfo Describe(std::optional<T>*) {
    using Optional = std::optional<T>;
    TypeInfo type = ContainerType<Optional, T>(TypeKind::Optional);
    type.count = [](const void* optional) -> std::size_t {
        return static_cast<const Optional*>(optional)->has_value();
    };
    type.reset = [](void* optional, std::size_t count) {
        static_cast<Optional*>(optional)->reset();
        if (count > 0) static_cast<Optional*>(optional)->emplace(T());
    };
    // The optional must hold a value here, as dereferencing an empty one is undefined. An empty
    // one needs a reset to 1 first.
    type.visit = [](void* optional, std::size_t, const TypeInfo::Visit& visit) {
        visit(&**static_cast<Optional*>(optional));
    };
    return type;
}

template <class T>
TypeInfo Describe(Reactive<T>*) {
    TypeInfo type = ContainerType<Reactive<T>, T>(TypeKind::Reactive);
    type.count = [](const void*) -> std::size_t { return 1; };
    type.reset = [](void*, std::size_t) {};
    // The visitor gets a copy, which goes back through Set when it returns. The address is
    // therefore valid only during the visit, and a visitor that throws leaves the reactive as it
    // was.
    type.visit = [](void* address, std::size_t, const TypeInfo::Visit& visit) {
        auto& reactive = *static_cast<Reactive<T>*>(address);
        T value = reactive.Value();
        visit(&value);
        reactive.Set(std::move(value));
    };
    return type;
}

template <class T>
TypeInfo Describe(std::shared_ptr<T>*) {
    using Pointer = std::shared_ptr<T>;
    TypeInfo type = ContainerType<Pointer, T>(TypeKind::Shared);
    type.assign = &Assign<Pointer>;
    // A reflected object is reported as its actual type, other objects as the declared one. A null
    // pointer gives a Value without an address, which tests as false.
    type.pointee = [](const void* pointer) -> Value {
        T* object = static_cast<const Pointer*>(pointer)->get();
        if constexpr (std::is_base_of_v<Reflected, T>) {
            if (object) return ValueOfObject(*object);
        }
        return {object, &TypeOf<T>()};
    };
    // The cast from void cannot adjust the address, so `object` must already point to the T part.
    // Callers with a derived object convert it with AddressAs first.
    type.share = [](void* pointer, std::shared_ptr<void> object) {
        *static_cast<Pointer*>(pointer) = std::static_pointer_cast<T>(std::move(object));
    };
    return type;
}

template <class T>
TypeInfo Describe(Ref<T>*) {
    TypeInfo type = BasicType<Ref<T>>(TypeKind::Reference);
    // The dynamic cast finds the Object even when T is an interface that does not itself derive
    // from Object.
    type.target = [](const void* ref) { return dynamic_cast<Object*>(static_cast<const Ref<T>*>(ref)->Get()); };
    type.bind = [](void* ref, Object* object) {
        // Casting null gives null, so a null object clears the reference and succeeds. Only a real
        // object of another type is refused, before anything is written.
        T* target = dynamic_cast<T*>(object);
        if (object && !target) return false;
        *static_cast<Ref<T>*>(ref) = target;
        return true;
    };
    return type;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    if constexpr (requires { T::StaticType(); }) {
        static_assert(std::is_same_v<T, typename T::EngineSelf>, "this type lacks its own ENGINE_TYPE");
        return T::StaticType();
    } else if constexpr (Detail::kIsOneOf<T, bool, int, std::int64_t, float, double, std::string, JsonText, Vec2, Vec3,
                                          Vec4, Vec2Int, Vec3Int, Quat>) {
        return Detail::BuiltInType(typeid(T));
    } else {
        // The null pointer is never followed; its type alone selects the overload.
        static const TypeInfo type = Detail::Describe(static_cast<T*>(nullptr));
        return type;
    }
}

/// Any describable value, as its actual type: `ValueOf(*view).Field("score").As<Reactive<int>>()`.
template <class T>
Value ValueOf(const T& value) {
    if constexpr (std::is_base_of_v<Reflected, T>) {
        return ValueOfObject(value);
    } else {
        // The const is cast away because a Value has one kind of address. Writing through it is
        // allowed only if the original was not declared const.
        return {const_cast<T*>(&value), &TypeOf<T>()};
    }
}

/// Overwrites the described fields of `to` with deep copies of those of `from`, which is of the same type.
template <class T>
void CopyFields(T& to, const T& from) {
    CopyValue(ValueOf(to), ValueOf(from));
}

/// A new object of the same actual type with deep copies of the described fields.
template <class T>
std::shared_ptr<T> DeepCopy(const T& original) {
    const Value from = ValueOf(original);
    OwnedValue copy(*from.type);
    CopyValue(copy.value, from);
    // The result shares the owner's count but points to the T part, which may lie elsewhere in the
    // object. The last release still destroys the whole object as its actual type.
    return std::shared_ptr<T>(std::move(copy.owner), copy.value.As<T>());
}

/// The member's name, or the number as text when no member has that value.
template <class Enum>
std::string EnumName(Enum value) {
    return TypeOf<Enum>().NameOfMember(static_cast<int>(value));
}

/// False for a number that no member has, as data may hold.
template <class Enum>
bool IsEnumMember(Enum value) {
    const std::vector<EnumMember>& members = TypeOf<Enum>().members;
    // A combination of flags counts only when some member has exactly that number: with members 1
    // and 2, the value 3 is not found.
    return std::ranges::find(members, static_cast<int>(value), &EnumMember::value) != members.end();
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = TypeOf<Enum>().FindMember(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// For enumerations that are sets of flags: whether `set` has every bit of `flag`.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr bool HasFlag(Enum set, Enum flag) {
    // Comparing with `flag` rather than with zero demands all its bits: for the set 6, flag 2
    // holds, but flag 3 leaves 2 and fails. A flag of 0 is in every set.
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace Engine

/// Gives an enumeration of flags `|` and `&`. It goes at namespace scope.
#define ENGINE_FLAGS(Name)                                                                                            \
    constexpr Name operator|(Name a, Name b) { return static_cast<Name>(static_cast<int>(a) | static_cast<int>(b)); } \
    constexpr Name operator&(Name a, Name b) { return static_cast<Name>(static_cast<int>(a) & static_cast<int>(b)); } \
    static_assert(true)
