/*
 * Interns names in one process-wide table, guarded by a mutex, that maps names to ids and ids back
 * to names. Entries are only added, which keeps ids stable.
 */
#include "platform/engine/render/ShaderPropertyId.h"

#include <deque>
#include <map>
#include <mutex>

namespace platform::engine {
namespace {

struct Table {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names;  // by id; a deque keeps the strings where they are
};

Table& Ids() {
    static Table table;
    return table;
}

}  // namespace

int ShaderPropertyId::PropertyToID(std::string_view name) {
    Table& table = Ids();
    std::lock_guard lock(table.mutex);
    if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
    // The id is the index the name is about to take, so it must be read before the append.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

// The reference stays valid after the lock is released because names are never removed or changed.
const std::string& ShaderPropertyId::NameOf(int id) {
    static const std::string none;
    Table& table = Ids();
    std::lock_guard lock(table.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) return none;
    return table.names[static_cast<std::size_t>(id)];
}

}  // namespace platform::engine
