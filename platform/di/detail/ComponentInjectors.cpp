/*
 * Keeps one process-wide table from a component's exact dynamic type to its injection functions; a
 * derived type does not find its base's entry.
 */
#include "platform/di/detail/ComponentInjectors.h"

#include <typeindex>
#include <unordered_map>

namespace platform::di::detail {

namespace {
std::unordered_map<std::type_index, ComponentInjector>& Table() {
    // Created on first use, so registrations during static initialisation find it ready.
    static std::unordered_map<std::type_index, ComponentInjector> table;
    return table;
}
}  // namespace

const ComponentInjector* ComponentInjectors::Find(const std::type_info& type) {
    auto& table = Table();
    auto it = table.find(std::type_index(type));
    return it == table.end() ? nullptr : &it->second;
}

void ComponentInjectors::Add(const std::type_info& type, ComponentInjector injector) {
    // emplace keeps the first entry for a type.
    Table().emplace(std::type_index(type), injector);
}

}  // namespace platform::di::detail
