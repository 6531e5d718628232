#pragma once
// The enabled behaviours of one type, in the order they were enabled, so a
// question asked every frame (is the pointer over any graphic, which event
// system is current) need not walk the scene. Each entry keeps its
// behaviour's id: one freed without a disable (its host torn down) is
// dropped when met, so no entry outlives its behaviour.

#include "platform/engine/objects/Object.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::ui::detail {

template <class T>
class EnabledBehaviours {
public:
    static void Add(T& behaviour) { Entries().push_back({behaviour.instanceId(), &behaviour}); }
    static void Remove(T& behaviour) {
        std::erase_if(Entries(), [&behaviour](const Entry& e) { return e.behaviour == &behaviour; });
    }
    // Visits each live entry until `visit` returns false; false then.
    template <class F>
    static bool ForEach(F&& visit) {
        std::vector<Entry>& entries = Entries();
        for (std::size_t i = 0; i < entries.size();) {
            if (!engine::detail::IsAlive(entries[i].id)) {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!visit(*entries[i].behaviour)) return false;
            ++i;
        }
        return true;
    }

private:
    struct Entry {
        engine::ObjectId id;
        T* behaviour;
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

}  // namespace platform::ui::detail
