/*
 * Keeps one process-wide list of type entries and answers lookups by scanning it in registration
 * order. Registration splits the qualified name once, and later calls hand out pointers into the
 * list itself. The method-name helpers read those entries through a method's declaring type.
 */
#include "core/orvex/TypeProvider.h"

#include <deque>

namespace Orvex::Utils {
namespace {

// A deque keeps entries in place, so handed-out pointers stay valid.
std::deque<TypeInfo>& Registry() {
    static std::deque<TypeInfo> registry;
    return registry;
}

}  // namespace

const TypeInfo& TypeProvider::Add(platform::meta::TypeId id, std::string_view fullName) {
    for (const TypeInfo& info : Registry()) {
        // A repeated registration returns the first entry, so an id occurs once in the list.
        if (info.Id == id) return info;
    }
    // "meta::ChestSet" is cut at 4, giving Name "ChestSet" and Namespace "meta"; without "::" the
    // whole text is the Name.
    const std::size_t cut = fullName.rfind("::");
    TypeInfo info{id, std::string(fullName),
                  std::string(cut == std::string_view::npos ? fullName : fullName.substr(cut + 2)),
                  std::string(cut == std::string_view::npos ? std::string_view() : fullName.substr(0, cut))};
    return Registry().emplace_back(std::move(info));
}

const TypeInfo* TypeProvider::LookupType(std::string_view typeName) {
    for (const TypeInfo& info : Registry()) {
        if (info.FullName == typeName) return &info;
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeProvider::LookupTypes(const std::function<bool(const TypeInfo&)>& condition) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo& info : Registry()) {
        // The condition must not register types or reset the registry, since either would
        // invalidate the running iteration.
        if (condition(info)) found.push_back(&info);
    }
    return found;
}

std::vector<const TypeInfo*> TypeProvider::GetTypes() {
    return LookupTypes([](const TypeInfo&) { return true; });
}

// Every entry pointer handed out earlier dangles after this, including any kept as a
// DeclaringType.
void TypeProvider::Reset() { Registry().clear(); }

std::string MethodInfoExtensions::GetFullName(const MethodInfo& method) {
    return (method.DeclaringType != nullptr ? method.DeclaringType->FullName : std::string("?")) + "." + method.Name;
}

std::string MethodInfoExtensions::GetShortName(const MethodInfo& method) {
    return (method.DeclaringType != nullptr ? method.DeclaringType->Name : std::string("?")) + "." + method.Name;
}

}  // namespace Orvex::Utils
