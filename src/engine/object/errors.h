#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Engine {

/// Something that had to be there was null or had been destroyed.
/// Bad indexes, keys and enumeration values raise `std::out_of_range`.
class NullError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A value was asked for as a type that it does not have.
class CastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A file or a JSON text cannot be used. The message says where and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a pointer, `std::shared_ptr` or `std::optional` holds; raises `NullError` when it holds nothing. It takes any
/// kind of argument and hands back a reference into it, so there is nothing to forward.
template <class Pointer>
// NOLINTNEXTLINE(cppcoreguidelines-missing-std-forward)
auto& Require(Pointer&& pointer, const char* what = "a required value is null") {
    if (!pointer) throw NullError(what);
    return *pointer;
}

/// Logs and counts the exception that is being handled.
void ReportException(std::string_view where) noexcept;

/// The number of exceptions that error boundaries have caught in this world.
int CaughtExceptionCount();

/// An error boundary: whatever `body` throws is logged and counted, and the caller goes on.
template <class Body>
void Guarded(std::string_view where, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        ReportException(where);
    }
}

}  // namespace Engine
