#pragma once
// The pool of hint bubbles. Stand-in until the HUD draws them: Spawn hands
// out a cleared bubble of the type for a provider (kept alive until it is
// despawned), Despawn returns it; a bubble the pool does not hold is ignored.

#include "ui/hud/UIHint.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

class IHintProvider;

class UIHintPool {
public:
    UIHint& Spawn(IHintProvider& provider, UIHintType type) {
        auto hint = std::make_unique<UIHint>();
        hint->SetType(type);
        hint->SetSpawnId(++_spawns);
        UIHint& spawned = *hint;
        _active.push_back({&provider, std::move(hint)});
        return spawned;
    }
    void Despawn(UIHint& hint) {
        std::erase_if(_active, [&hint](const Entry& entry) { return entry.Hint.get() == &hint; });
    }
    bool IsActive(const UIHint& hint) const {
        return std::any_of(_active.begin(), _active.end(), [&hint](const Entry& e) { return e.Hint.get() == &hint; });
    }
    int ActiveCount() const { return static_cast<int>(_active.size()); }
    // The provider's bubbles, oldest first.
    std::vector<UIHint*> ActiveFor(const IHintProvider& provider) const {
        std::vector<UIHint*> found;
        for (const Entry& entry : _active) {
            if (entry.Provider == &provider) found.push_back(entry.Hint.get());
        }
        return found;
    }

private:
    struct Entry {
        IHintProvider* Provider = nullptr;
        std::unique_ptr<UIHint> Hint;
    };
    std::vector<Entry> _active;
    int _spawns = 0;
};

}  // namespace ui
