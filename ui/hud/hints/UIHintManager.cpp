/*
 * Keeps the list of shown bubbles in step with what providers and signals ask for. Removals drop
 * the entry first and then hand the bubble to Fade, so a fading bubble is already unknown to
 * GetActiveHint and to later removals. Signals reach the manager between Initialize and Dispose.
 */
#include "ui/hud/hints/UIHintManager.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/hints/HideAllHintSignal.h"

#include <algorithm>

namespace ui {

UIHintManager::UIHintManager(UIHint::Pool& hintPool, platform::signals::SignalBus& signalBus)
    : _hintPool(hintPool), _signalBus(signalBus) {}

UIHint& UIHintManager::GetHint(IHintProvider& provider, UIHintType type) { return Show(provider, type); }
UIHint* UIHintManager::GetActiveHint(const IHintProvider& provider) const { return Find(provider); }
void UIHintManager::RemoveHint(UIHintType type) { TakeFirstOfType(type); }
void UIHintManager::RemoveHint(const IHintProvider& provider) { Take(&provider, nullptr); }
void UIHintManager::RemoveHint(const IHintProvider& provider, const UIHint& hint) { Take(&provider, &hint); }
void UIHintManager::RemoveHint(const UIHint& hint) { Take(nullptr, &hint); }
void UIHintManager::RemoveAllHint() { TakeAll(); }
void UIHintManager::Initialize() { Listen(true); }
void UIHintManager::Dispose() { Listen(false); }

// A signal that isn't declared is skipped in both directions, so the other one still works without
// it.
void UIHintManager::Listen(bool on) {
    if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        if (on) {
            _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &UIHintManager::OnGameStateChanged);
        } else {
            _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &UIHintManager::OnGameStateChanged);
        }
    }
    if (_signalBus.IsDeclared<HideAllHintSignal>()) {
        if (on) {
            _signalBus.Subscribe<HideAllHintSignal>(this, &UIHintManager::TakeAll);
        } else {
            _signalBus.TryUnsubscribe<HideAllHintSignal>(this, &UIHintManager::TakeAll);
        }
    }
}

void UIHintManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (signal == nullptr) return;
    if (signal->NewGameState == save::GameState::GameOver || signal->NewGameState == save::GameState::Victory) {
        RemoveAllHint();
    }
}

void UIHintManager::Fade(UIHint& hint, bool fast) {
    platform::engine::ObjectRef<UIHint> target(&hint);
    // The pool reuses bubble objects, so the pointer alone can't identify one showing. If spawn 7
    // goes back and the object returns as spawn 8 before this callback runs, the numbers differ
    // and the new bubble stays. IsSpawned stops a second callback of the same spawn from returning
    // it twice.
    const int spawn = hint.SpawnId();
    UIHint::Pool* pool = &_hintPool;
    auto back = [target, spawn, pool, life = std::weak_ptr<int>(_life)] {
        if (life.expired()) return;
        UIHint* alive = target.Get();
        if (alive != nullptr && alive->SpawnId() == spawn && alive->IsSpawned()) pool->Despawn(alive);
    };
    if (fast) {
        hint.FadeFastOut(std::move(back));
    } else {
        hint.FadeOut(std::move(back));
    }
}

UIHint& UIHintManager::Show(IHintProvider& provider, UIHintType type) {
    // When the provider's own bubble is the first of this type, this takes it and the next call
    // finds nothing.
    if (!HasFlag(type, UIHintType::NeedWater)) TakeFirstOfType(type);
    Take(&provider, nullptr);
    UIHint& hint = *_hintPool.Spawn(&provider, type);
    _currentHints.emplace_back(&provider, &hint);
    hint.FadeIn();
    return hint;
}

UIHint* UIHintManager::Find(const IHintProvider& provider) const {
    for (const Entry& entry : _currentHints) {
        if (entry.first == &provider) return entry.second;
    }
    return nullptr;
}

void UIHintManager::TakeFirstOfType(UIHintType type) {
    const auto flags = static_cast<std::int32_t>(type);
    auto it = std::find_if(_currentHints.begin(), _currentHints.end(), [flags](const Entry& entry) {
        // Every asked flag must be set and extra ones don't matter: asked for 4, a bubble fitted
        // to 4 | 2048 = 2052 still matches, as 2052 & 4 is 4.
        return (static_cast<std::int32_t>(entry.second->GetHintType()) & flags) == flags;
    });
    if (it == _currentHints.end()) return;
    UIHint* hint = it->second;
    _currentHints.erase(it);
    Fade(*hint, true);
}

// A null argument matches anything. With both given they must stand in one entry, so a hint shown
// for another provider is left alone.
void UIHintManager::Take(const IHintProvider* provider, const UIHint* hint) {
    auto it = std::find_if(_currentHints.begin(), _currentHints.end(), [provider, hint](const Entry& entry) {
        return (provider == nullptr || entry.first == provider) && (hint == nullptr || entry.second == hint);
    });
    if (it == _currentHints.end()) return;
    UIHint* shown = it->second;
    _currentHints.erase(it);
    Fade(*shown, hint == nullptr);
}

void UIHintManager::TakeAll() {
    // The list is emptied before the first fade, so a call back into the manager can't disturb the
    // loop.
    std::vector<Entry> shown = std::move(_currentHints);
    _currentHints.clear();
    for (const Entry& entry : shown) Fade(*entry.second, true);
}

}  // namespace ui
