#pragma once
// What the leaderboard page's boards share: the fill pace, the unlock rule,
// the scroll reset before a fill and quiet subscriptions to signals the bus
// may not declare (tests and tools build smaller buses).

#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"

#include <utility>
#include <limits>
#include <vector>

namespace ui::leaderboard {

// Subscriptions of a component: a component of a template is never copied
// with them (the engine copies only what can be copied).
struct Subscriptions : std::vector<platform::signals::SubscriptionToken> {
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
};

// A fill places its first row at once, then this many rows per frame.
inline constexpr int kRowsPerFrame = 5;

template <class TSignal, class F>
void SubscribeIfDeclared(platform::signals::SignalBus& bus, std::vector<platform::signals::SubscriptionToken>& tokens,
                         F&& handler) {
    if (!bus.IsDeclared<TSignal>()) return;
    tokens.push_back(bus.Subscribe<TSignal>([handler = std::forward<F>(handler)](const TSignal&) { handler(); }));
}

// The boards' one-second guard on Show: a Show within a second of the last
// accepted one shows the board as it is, without loading it.
class ShowGuard {
public:
    static constexpr float kSeconds = 1.0f;
    // Whether a Show at `now` (real time) loads the board; it does once the guard has passed.
    bool Accept(float now) {
        if (now - _lastShow <= kSeconds) return false;
        _lastShow = now;
        return true;
    }

private:
    float _lastShow = std::numeric_limits<float>::lowest();
};

inline int CurrentLevel(save::ISaveManager* saveManager) {
    save::ISaveStorage* profile = saveManager != nullptr ? saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr ? profile->GetCurrentLevel() : 0;
}

// Below the unlock level the boards do not load.
inline bool IsLocked(save::ISaveManager* saveManager, const ILeaderboardServices* services) {
    return services == nullptr || CurrentLevel(saveManager) < services->GetUnlockLevel();
}

// The board's content back at its start (the top) before it is filled.
inline void ResetContent(platform::ui::ScrollRect* scroll) {
    platform::ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
    if (content == nullptr) return;
    content->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
}

// A row taken from the pool goes right after the row above it, whatever
// place it had among the rows kept there (the layout follows sibling order).
inline void PlaceAfter(platform::engine::SceneObject& row, const platform::engine::SceneObject* above) {
    const int index = above != nullptr ? above->GetSiblingIndex() + 1 : 0;
    if (row.GetSiblingIndex() != index) row.SetSiblingIndex(index);
}

}  // namespace ui::leaderboard
