#pragma once

#include "engine/reflect/type_of.h"

/// Builds the tables of described types and makes them known by name. Once per type, in its source file and its
/// namespace: `ENGINE_REGISTER(Shop, Shop::Row);`. The classes that its `Ref` fields point to must be complete there.
#define ENGINE_REGISTER(...)                                     \
    ENGINE_DETAIL_EACH(ENGINE_DETAIL_DEFINE_TYPE, , __VA_ARGS__) \
    ENGINE_REGISTER_ENUMS(__VA_ARGS__)

/// Makes enumerations known to `FindType`. One that is only the type of a field does not need it.
#define ENGINE_REGISTER_ENUMS(...)                                         \
    [[maybe_unused]] static const bool ENGINE_DETAIL_UNIQUE(kRegistered) = \
        ::Engine::Detail::RegisterTypes<__VA_ARGS__>()

/// Makes public methods of at most one parameter callable by name, as scene events do.
/// An overloaded one is registered with `Engine::RegisterMethod` and a cast.
#define ENGINE_REGISTER_METHODS(Type, ...)                                 \
    [[maybe_unused]] static const bool ENGINE_DETAIL_UNIQUE(kRegistered) = \
        ENGINE_DETAIL_EACH(ENGINE_DETAIL_ADD_METHOD, Type, __VA_ARGS__) true

#define ENGINE_DETAIL_DEFINE_TYPE(Unused, Type) \
    const ::Engine::TypeInfo& Type::StaticType() { return ::Engine::Detail::RecordType<Type>(); }
#define ENGINE_DETAIL_ADD_METHOD(Type, Name) ::Engine::RegisterMethod<Type>(#Name, &Type::Name)&&

#define ENGINE_DETAIL_JOIN(a, b) a##b
#define ENGINE_DETAIL_NUMBERED(name, number) ENGINE_DETAIL_JOIN(name, number)
#define ENGINE_DETAIL_UNIQUE(name) ENGINE_DETAIL_NUMBERED(name, __LINE__)

// Applies a macro to each of up to 80 arguments: every rescan unfolds one more.
#define ENGINE_DETAIL_EACH(Macro, Context, ...) ENGINE_DETAIL_RESCAN_64(ENGINE_DETAIL_STEP(Macro, Context, __VA_ARGS__))
#define ENGINE_DETAIL_STEP(Macro, Context, First, ...) \
    Macro(Context, First) __VA_OPT__(ENGINE_DETAIL_AGAIN ENGINE_DETAIL_PARENTHESES(Macro, Context, __VA_ARGS__))
#define ENGINE_DETAIL_AGAIN() ENGINE_DETAIL_STEP
#define ENGINE_DETAIL_PARENTHESES ()
#define ENGINE_DETAIL_RESCAN_64(...) \
    ENGINE_DETAIL_RESCAN_16(ENGINE_DETAIL_RESCAN_16(ENGINE_DETAIL_RESCAN_16(ENGINE_DETAIL_RESCAN_16(__VA_ARGS__))))
#define ENGINE_DETAIL_RESCAN_16(...) \
    ENGINE_DETAIL_RESCAN_4(ENGINE_DETAIL_RESCAN_4(ENGINE_DETAIL_RESCAN_4(ENGINE_DETAIL_RESCAN_4(__VA_ARGS__))))
#define ENGINE_DETAIL_RESCAN_4(...) \
    ENGINE_DETAIL_UNPACK(ENGINE_DETAIL_UNPACK(ENGINE_DETAIL_UNPACK(ENGINE_DETAIL_UNPACK(__VA_ARGS__))))

namespace Engine {

namespace Detail {

bool AddTypes(std::initializer_list<TypeGetter> types);
bool AddMethod(MethodInfo method);

template <class... Types>
bool RegisterTypes() {
    return AddTypes({&TypeOf<Types>...});
}

template <class Call>
std::any ResultOf(Call call) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        call();
        return {};
    } else if constexpr (std::is_copy_constructible_v<std::decay_t<Result>>) {
        return call();
    } else {
        return &call();
    }
}

template <class Result, class Class, class Parameter>
std::decay_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::decay_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

}  // namespace Detail

template <class T, class Method>
bool RegisterMethod(std::string name, Method method) {
    if constexpr (std::is_invocable_v<Method, T&>) {
        return Detail::AddMethod({std::move(name), &typeid(T), nullptr, [method](void* object, void*) {
                                      return Detail::ResultOf(
                                          [&]() -> decltype(auto) { return (static_cast<T*>(object)->*method)(); });
                                  }});
    } else {
        using Parameter = decltype(Detail::ParameterOf(method));
        return Detail::AddMethod(
            {std::move(name), &typeid(T), &TypeOf<Parameter>, [method](void* object, void* argument) {
                 return Detail::ResultOf([&]() -> decltype(auto) {
                     return (static_cast<T*>(object)->*method)(*static_cast<Parameter*>(argument));
                 });
             }});
    }
}

}  // namespace Engine
