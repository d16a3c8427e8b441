#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/describe.h"

namespace Engine {

class Object;

enum class TypeKind {
    Bool,
    Int,
    Long,
    Float,
    Double,
    Text,
    Json,
    Enum,
    Record,
    List,
    Optional,
    Reactive,
    Shared,
    Reference
};

/// Types refer to each other lazily, because a record may contain a list of itself.
using TypeGetter = const TypeInfo& (*)();

/// A JSON value kept as its text, for a field whose type is not known when it is read. Empty when absent.
struct JsonText {
    std::string text;
};

/// The address of a value together with its type. Empty when a look-up found nothing.
struct Value {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return address != nullptr; }

    /// Null unless the value is a `T`, or a record derived from one.
    template <class T>
    T* As() const {
        return static_cast<T*>(AddressAs(typeid(T)));
    }
    void* AddressAs(const std::type_info& wanted) const;

    /// A record's own or inherited field.
    Value Field(std::string_view name) const;
    /// The same object as its base record; empty when it has none.
    Value Base() const;

    /// Calls a registered method that takes no argument. Nothing when there is no such method.
    std::optional<std::any> Call(std::string_view method) const;
};

struct FieldInfo {
    std::string name;
    TypeGetter type;
};

struct EnumMember {
    std::string name;
    int value;
};

/// A method of at most one parameter that was named in `ENGINE_REGISTER_METHODS`. A property is its getter and setter.
struct MethodInfo {
    std::string name;
    const std::type_info* owner;
    /// Null when the method takes nothing.
    TypeGetter parameter;
    /// A result that cannot be copied comes back as a pointer to it.
    std::function<std::any(void* object, void* argument)> call;
};

/// What is known about a type at run time. Which members are set depends on `kind`.
struct TypeInfo {
    using Visit = std::function<void(void* element)>;

    TypeKind kind = TypeKind::Record;
    const std::type_info* id = nullptr;
    /// "Orvik::Shop::Row"
    std::string_view qualifiedName;
    /// Null for a type without a default constructor.
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    /// Set for types that are copied whole rather than part by part.
    void (*assign)(void* to, const void* from) = nullptr;

    // Enum
    std::vector<EnumMember> members;

    // Record
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// Without those of the base.
    std::vector<FieldInfo> fields;
    void* (*fieldAddress)(void* record, std::size_t index) = nullptr;
    Reflected* (*toReflected)(void*) = nullptr;
    void* (*fromReflected)(Reflected*) = nullptr;
    void (*parse)(void*, std::string_view) = nullptr;
    std::string (*toText)(const void*) = nullptr;
    void (*beforeWrite)(void*) = nullptr;
    void (*afterRead)(void*) = nullptr;

    // List, Optional and Reactive are all containers; Shared has `element` too.
    TypeGetter element = nullptr;
    std::size_t (*count)(const void*) = nullptr;
    /// Replaces the content by `count` default elements, as far as the container can.
    void (*reset)(void*, std::size_t count) = nullptr;
    void (*visit)(void*, std::size_t index, const Visit&) = nullptr;

    // Shared
    Value (*pointee)(const void*) = nullptr;
    /// `object` points to a value of type `element`.
    void (*share)(void*, std::shared_ptr<void> object) = nullptr;

    // Reference
    Object* (*target)(const void*) = nullptr;
    /// False, changing nothing, when the object is not of the referenced type.
    bool (*bind)(void*, Object*) = nullptr;

    /// Without the outermost namespace: "Shop::Row". This is how data names the type.
    std::string_view Name() const;
    /// True also for the type itself.
    bool DerivesFrom(const TypeInfo& other) const;
    /// Own or inherited; null when there is none.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// The member's name, or the number as text when no member has that value.
    std::string NameOfMember(int value) const;
    std::optional<int> FindMember(std::string_view name) const;
};

/// A registered type by its name or its qualified name ("Orvik::Point" or "Orvik.Point"). Null when there is none or
/// the name is ambiguous.
const TypeInfo* FindType(std::string_view name);
/// Ordered by qualified name.
const std::vector<const TypeInfo*>& RegisteredTypes();

/// An object as its actual type.
Value ValueOfObject(const Reflected& object);

/// A new default value of a type, with the pointer that owns it. Raises `DataError` for a type that cannot be made.
struct OwnedValue {
    explicit OwnedValue(const TypeInfo& type);

    std::shared_ptr<void> owner;
    Value value;
};

/// Copies the described fields of `from`, deeply; data assets stay shared. `remap` may redirect each reference.
void CopyValue(Value to, Value from, const std::function<Object*(Object*)>& remap = {});

}  // namespace Engine
