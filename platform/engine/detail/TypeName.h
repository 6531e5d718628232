/*
 * Gives the demangled name of a value's type, the dynamic one for polymorphic classes, or the raw
 * typeid name when demangling fails.
 */
#pragma once
// Engine-internal: readable type names for error messages.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace platform::engine::detail {

template <class T>
std::string TypeName(const T& value) {
    const char* mangled = typeid(value).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace platform::engine::detail
