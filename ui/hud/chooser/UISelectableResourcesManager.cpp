/*
 * Keeps a list that pairs waiting building states with their open bubbles and changes it as
 * signals arrive. Each entry holds a weak reference, which tells whether the state still exists,
 * and a raw pointer used for comparing. Opening and closing both start by sweeping out entries
 * whose state is gone. A choice travels from the bubble's button straight to the state, and the
 * bubble closes when the state's selected signal comes back.
 */
#include "ui/hud/chooser/UISelectableResourcesManager.h"

#include "level/interactables/states/switch/SwitchRestoreableState.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/common/BarPlacement.h"

namespace ui {

UISelectableResourcesManager::UISelectableResourcesManager(platform::signals::SignalBus& signalBus,
                                                           UISelectableResources::Pool& selectablePool)
    : _selectablePool(selectablePool), _signalBus(signalBus) {
    _signalBus.Subscribe<ResourcesSelectedSignal>(this, &UISelectableResourcesManager::OnResourcesSelected);
    _signalBus.Subscribe<ResourcesSelectingSignal>(this, &UISelectableResourcesManager::OnResourcesSelecting);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &UISelectableResourcesManager::OnGameStateChanged);
    _subscribed = true;
}

UISelectableResourcesManager::~UISelectableResourcesManager() { OnDestroy(); }

// Reached from both Dispose and the destructor; the flag lets the second call do nothing.
void UISelectableResourcesManager::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<ResourcesSelectedSignal>(this, &UISelectableResourcesManager::OnResourcesSelected);
    _signalBus.TryUnsubscribe<ResourcesSelectingSignal>(this, &UISelectableResourcesManager::OnResourcesSelecting);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &UISelectableResourcesManager::OnGameStateChanged);
}

UISelectableResources* UISelectableResourcesManager::BubbleOf(const level::BaseState* state) const {
    for (const Entry& entry : _uiSelectableResources) {
        // The address alone could match a new state built where a dead one stood, so the weak
        // reference must still be live.
        if (entry.Raw == state && entry.State.Get() != nullptr) return entry.Bubble;
    }
    return nullptr;
}

void UISelectableResourcesManager::DropGone() {
    // The index stays put after an erase because the next entry slides into it: for gone, live,
    // gone, the sweep ends with the one live entry.
    for (std::size_t i = 0; i < _uiSelectableResources.size();) {
        if (_uiSelectableResources[i].State.Get() != nullptr) {
            ++i;
            continue;
        }
        UISelectableResources* bubble = _uiSelectableResources[i].Bubble;
        _uiSelectableResources.erase(_uiSelectableResources.begin() + static_cast<std::ptrdiff_t>(i));
        _selectablePool.Despawn(bubble);
    }
}

void UISelectableResourcesManager::OnResourcesSelecting(const ResourcesSelectingSignal& signal) {
    DropGone();
    auto* state = dynamic_cast<level::SwitchRestoreableState*>(signal.State);
    if (_isDisposed || state == nullptr || BubbleOf(state) != nullptr) return;
    level::ResourceStacks stacks;
    // Without balance settings the bubble opens with no resource buttons, leaving just the cancel
    // area.
    if (auto balance = state->GetBalanceSettings()) stacks = balance->Give;
    // The bubble can outlive the building, so its actions hold a weak reference and do nothing
    // once the state is gone.
    platform::engine::ObjectRef<level::SwitchRestoreableState> weak(state);
    UISelectableResources* bubble = _selectablePool.Spawn(
        stacks,
        [weak](level::EResourceType type) {
            if (auto* alive = weak.Get()) alive->OnClick(type);
        },
        [weak] {
            if (auto* alive = weak.Get()) alive->OnCancel();
        });
    PlaceAtWorldPoint(*bubble, state->GetProgressBarPosition());
    _uiSelectableResources.push_back({platform::engine::ObjectRef<level::BaseState>(signal.State), signal.State, bubble});
}

void UISelectableResourcesManager::OnResourcesSelected(const ResourcesSelectedSignal& signal) {
    DropGone();
    for (std::size_t i = 0; i < _uiSelectableResources.size(); ++i) {
        // Stored pointers are never null, so a signal without a state closes nothing.
        if (_uiSelectableResources[i].Raw != signal.State) continue;
        UISelectableResources* bubble = _uiSelectableResources[i].Bubble;
        _uiSelectableResources.erase(_uiSelectableResources.begin() + static_cast<std::ptrdiff_t>(i));
        _selectablePool.Despawn(bubble);
        return;
    }
}

void UISelectableResourcesManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr) return;
    if (signal->NewGameState == save::GameState::Gameplay) {
        _isDisposed = false;  // play resumes (extra time): buildings may ask again
        return;
    }
    if (signal->NewGameState != save::GameState::GameOver && signal->NewGameState != save::GameState::Victory) return;
    // Set before the cancels below, so a building that asks again while being cancelled gets no
    // bubble.
    _isDisposed = true;
    DropGone();
    // The list is emptied before the loop: a ResourcesSelectedSignal raised by OnCancel then finds
    // no entry, and no bubble is returned twice.
    std::vector<Entry> open = std::move(_uiSelectableResources);
    _uiSelectableResources.clear();
    for (Entry& entry : open) {
        _selectablePool.Despawn(entry.Bubble);
        // The building waits for an answer: it gets the cancel, back to ready.
        if (auto* state = dynamic_cast<level::SwitchRestoreableState*>(entry.State.Get())) state->OnCancel();
    }
}

}  // namespace ui
