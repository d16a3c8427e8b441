#pragma once

#include "foundation/prelude.h"
#include "game/flow/enums/built_in_enum_type.h"

/// Types and members by name. A field is found when its class's `ENGINE_TYPE` lists it, and a method or a property's
/// getter when it is named in `ENGINE_REGISTER_METHODS`. A member of another type than the one asked for raises
/// `CastError`.
namespace Orvik::ReflectionExtension {

/// The type of that name in `nameSpace`, else the framework's, else the only one anywhere; null when there is none.
const TypeInfo* GetType(std::string_view nameSpace, std::string_view className);
/// The same, but a type whose full name is `typeName` comes first.
const TypeInfo* FindTypeInDomain(std::string_view typeName, std::string_view nameSpace);
/// The enumeration that defines the keys of a kind.
const TypeInfo* FindTypeInDomain(BuiltInEnumType typeName, std::string_view nameSpace);

/// A field or else a property of the object's actual type. A missing one is logged and gives the smallest `int`.
int GetIntValue(const Component& go, std::string_view pName);
int GetIntValue(const DataAsset& go, std::string_view pName);
/// A missing one is logged and gives nothing.
std::optional<std::vector<int>> GetIntValues(const Component& go, std::string_view pName);
std::optional<std::vector<int>> GetIntValues(const DataAsset& go, std::string_view pName);

/// The field that `type` has or inherits, in an object of that type or a derived one. Empty when it has no such field.
Value FieldOf(const TypeInfo& type, std::string_view field, Value obj);

/// Null for an empty value.
template <class T>
T* Cast(Value value) {
    if (value && !value.As<T>())
        throw CastError(fmt::format("a {} is not of the wanted type", value.type->qualifiedName));
    return value ? value.As<T>() : nullptr;
}

/// Null when there is no such field.
template <class T>
T* GetPrivateFieldValue(const TypeInfo& type, std::string_view field, const auto& obj) {
    return Cast<T>(FieldOf(type, field, ValueOf(obj)));
}

template <class T>
void SetPrivateFieldValue(const TypeInfo& type, std::string_view field, auto& obj, T value) {
    if (T* target = GetPrivateFieldValue<T>(type, field, obj)) *target = std::move(value);
}

/// The field of that name, or else what the getter of that name refers to, as a `T`. The member may also be of one of
/// the classes `Derived`. Null when there is no such member.
template <class T, class... Derived>
T* GetMember(const Reflected& object, std::string_view name) {
    const Value self = ValueOfObject(object);
    const Value field = self.Field(name);
    const std::optional<std::any> result = field ? std::nullopt : self.Call(name);
    if (!field && !result) return nullptr;

    const auto as = [&]<class Held>() -> T* {
        if (field) return field.As<Held>();
        Held* const* pointer = std::any_cast<Held*>(&*result);
        return pointer ? *pointer : nullptr;
    };
    for (T* member : {as.template operator()<T>(), as.template operator()<Derived>()...}) {
        if (member) return member;
    }
    throw CastError(fmt::format("{} is not of the wanted type", name));
}

inline const MethodInfo* GetPrivateMethod(const TypeInfo& type, std::string_view field) {
    return type.FindMethod(field);
}

inline Wait ToWaitForSeconds(float time) { return Seconds(time); }

}  // namespace Orvik::ReflectionExtension

namespace Orvik::OrvikExtensions {

/// Looks in that namespace alone.
const TypeInfo* GetType(std::string_view nameSpace, std::string_view className);

/// Null when there is no such field.
Reactive<int>* GetIntReactiveProperty(const TypeInfo& type, std::string_view field, const Reflected& obj);
Reactive<int>* GetIntReactiveProperty(const FieldInfo& field, const Reflected& obj);

}  // namespace Orvik::OrvikExtensions
