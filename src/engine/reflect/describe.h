#pragma once

#include <string_view>

/// How a type lists its fields. That one list serves scene loading, prefab copies, save files and look-up by name.
///
/// A field is a `bool`, `int`, `std::int64_t`, `float`, `double`, `std::string`, enumeration, vector, colour, described
/// record or `Ref`, or a `std::vector`, `std::array`, `std::optional`, `std::shared_ptr` or `Reactive` of those.
/// Private fields may be listed; a trailing underscore is not part of the name in data.
///
/// A described type may also have these public members:
///   static T Parse(std::string_view)   data may give it as text; raise `DataError` for a bad one
///   std::string ToText() const         with `Parse`: it is written as text and copied by assignment
///   void BeforeWrite(), AfterRead()    called before it is written or copied, and after it was read or copied into

namespace Engine {

struct TypeInfo;

/// Root of the classes whose actual type is asked for through a base pointer.
class Reflected {
public:
    virtual ~Reflected() = default;
    virtual const TypeInfo& GetType() const = 0;
};

}  // namespace Engine

/// Describes a class that has a described base (or `Reflected`). It goes last in the class, and the class is named in
/// an `ENGINE_REGISTER` in its source file. A base that is a template is named without its arguments.
#define ENGINE_TYPE(Type, Base, Fields) \
    ENGINE_DETAIL_FIELDS(Type, Base, Fields) static const ::Engine::TypeInfo& StaticType();

/// Describes a plain record without a base.
#define ENGINE_RECORD(Type, Fields) ENGINE_TYPE(Type, void, Fields)

/// Describes a class template, which needs no `ENGINE_REGISTER`. `Base` may be `void`.
#define ENGINE_TEMPLATE_TYPE(Type, Base, Fields) \
    ENGINE_DETAIL_FIELDS(Type, Base, Fields)     \
    static const ::Engine::TypeInfo& StaticType() { return ::Engine::Detail::RecordType<Type>(); }

/// Defines an `enum class : int` whose members are known by name: `ENGINE_ENUM(Side, None = -1, Top, Both = A | B);`.
/// A value is a number, an earlier member or `1 << n`, or several of those joined by `|`.
#define ENGINE_ENUM(Name, ...) ENGINE_DETAIL_ENUM([[maybe_unused]], Name, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DETAIL_ENUM([[maybe_unused]] friend, Name, __VA_ARGS__)

#define ENGINE_DETAIL_ENUM(Prefix, Name, ...)                                       \
    enum class Name : int { __VA_ARGS__ };                                          \
    Prefix constexpr std::string_view EngineEnumText(Name) { return #__VA_ARGS__; } \
    static_assert(true)

#define ENGINE_DETAIL_UNPACK(...) __VA_ARGS__

// The visitor is a template so that only the registering source file pays for compiling the table.
#define ENGINE_DETAIL_FIELDS(Type, Base, Fields)                                                             \
public:                                                                                                      \
    using EngineSelf = Type;                                                                                 \
    using EngineBase = Base;                                                                                 \
    [[maybe_unused]] static constexpr std::string_view kEngineFieldNames = #Fields;                          \
    template <class Visitor>                                                                                 \
    auto EngineVisitFields(Visitor visit) {                                                                  \
        return visit(ENGINE_DETAIL_UNPACK Fields);                                                           \
    }                                                                                                        \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"") \
        [[maybe_unused]] const ::Engine::TypeInfo&                                                           \
        GetType() const {                                                                                    \
        return StaticType();                                                                                 \
    }                                                                                                        \
    _Pragma("clang diagnostic pop")
