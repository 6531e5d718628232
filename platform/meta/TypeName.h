#pragma once
// Readable type names for error messages and diagnostics (the DI container,
// the signal bus, leak reports). Names are the compiler's demangled spelling,
// so they carry full namespaces: "app::GameStateChangedSignal".

#include <string>
#include <string_view>
#include <typeinfo>

namespace platform::meta {

// Demangles a name as returned by std::type_info::name(); a name that cannot
// be demangled comes back unchanged.
std::string Demangle(const char* mangledName);

// The demangled name of `info`.
std::string_view TypeName(const std::type_info& info);

// The demangled name of T, computed once per type (cv and reference
// qualifiers are dropped, as typeid drops them). The view stays valid for the
// life of the program.
template <class T>
std::string_view TypeName() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

}  // namespace platform::meta
