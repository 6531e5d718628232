/*
 * Makes compiler-mangled type names readable and keeps the result for each type looked up by its
 * type_info in one map guarded by a mutex.
 */
#include "platform/meta/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace platform::meta {

std::string Demangle(const char* mangledName) {
    int status = 0;
    // __cxa_demangle hands back a malloc'ed buffer, so std::free has to release it, also on the
    // early return.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    if (status != 0 || demangled == nullptr) {
        return mangledName;
    }
    return demangled.get();
}

std::string_view TypeName(const std::type_info& info) {
    // Node-based map: the stored strings never move, so the views stay valid.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    std::lock_guard lock(mutex);
    auto [it, inserted] = names.try_emplace(std::type_index(info));
    if (inserted) {
        it->second = Demangle(info.name());
    }
    return it->second;
}

}  // namespace platform::meta
