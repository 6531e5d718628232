#pragma once
// Shows hint bubbles over map objects, one per provider. GetHint first
// removes every shown bubble of the same type (need-water bubbles excepted,
// several may stand) and the provider's own bubble, then spawns a new one,
// records it for the provider and fades it in. RemoveHint removes a
// recorded bubble and ignores any other. Stand-in until the HUD: bubbles
// come from its own pool and fade at once.

#include "ui/hud/UIHintPool.h"

#include <algorithm>
#include <vector>

namespace ui {

class UIHintManager {
public:
    UIHint& GetHint(IHintProvider& provider, UIHintType type) {
        if (!HasFlag(type, UIHintType::NeedWater)) {
            const auto shown = _shown;
            for (const Shown& entry : shown) {
                if (entry.Hint->Type() == type) RemoveHint(*entry.Hint);
            }
        }
        for (const Shown& entry : std::vector<Shown>(_shown)) {
            if (entry.Provider == &provider) RemoveHint(*entry.Hint);
        }
        UIHint& hint = _pool.Spawn(provider, type);
        _shown.push_back({&provider, &hint});
        hint.FadeIn();
        return hint;
    }
    void RemoveHint(UIHint& hint) {
        auto it = std::find_if(_shown.begin(), _shown.end(), [&hint](const Shown& e) { return e.Hint == &hint; });
        if (it == _shown.end()) return;
        _shown.erase(it);
        _pool.Despawn(hint);
    }
    // The bubble shown for the provider; nullptr when none.
    UIHint* GetShown(const IHintProvider& provider) const {
        for (const Shown& entry : _shown) {
            if (entry.Provider == &provider) return entry.Hint;
        }
        return nullptr;
    }
    int ShownCount() const { return static_cast<int>(_shown.size()); }

private:
    struct Shown {
        IHintProvider* Provider = nullptr;
        UIHint* Hint = nullptr;
    };
    UIHintPool _pool;
    std::vector<Shown> _shown;
};

}  // namespace ui
