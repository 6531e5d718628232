#pragma once
// Run-time type lookup by name over a closed registry: C++ has no list of the
// process's types, so each type that may be looked up registers once at
// start (Register<T>()), in load order. Names are the namespace-qualified
// spelling ("meta::ChestSet"). Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/meta/TypeId.h"
#include "platform/meta/TypeName.h"

namespace Orvex::Utils {

struct TypeInfo {
    platform::meta::TypeId Id;
    std::string FullName;   // "ns::Type"
    std::string Name;       // "Type"
    std::string Namespace;  // "ns"; empty at global scope
};

class TypeProvider {
public:
    // Registers T (again registering it does nothing) and returns its entry.
    template <class T>
    static const TypeInfo& Register() {
        return Add(platform::meta::TypeId::Of<T>(), platform::meta::TypeName<T>());
    }

    // The entry registered under `typeName`; nullptr when none.
    static const TypeInfo* LookupType(std::string_view typeName);
    static std::vector<const TypeInfo*> LookupTypes(const std::function<bool(const TypeInfo&)>& condition);
    static std::vector<const TypeInfo*> GetTypes();

    // Forgets every registration (tests).
    static void Reset();

private:
    static const TypeInfo& Add(platform::meta::TypeId id, std::string_view fullName);
};

// A method's description: its declaring type (none for a free function) and
// its name.
struct MethodInfo {
    const TypeInfo* DeclaringType = nullptr;
    std::string Name;
};

class MethodInfoExtensions {
public:
    // "{declaring type's full name}.{method}", "?" for a missing type.
    static std::string GetFullName(const MethodInfo& method);
    // The same with the type's simple name.
    static std::string GetShortName(const MethodInfo& method);
};

}  // namespace Orvex::Utils
