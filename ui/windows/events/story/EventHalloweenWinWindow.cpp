/*
 * Ends the story event and pays out its reward. Show keeps the event and labels the button by its
 * state. Continue on an active event closes it, works out the items from progress and verdict,
 * lays out the slots and credits the items to the managers. Continue on an event that is no longer
 * active just hides the window, so one button serves both for opening and for leaving.
 */
#include "ui/windows/events/story/EventHalloweenWinWindow.h"

#include "core/text/EnumExtensions.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageGuid.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/IEventManager.h"
#include "online/community/LeaderboardManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <functional>

namespace ui {

using core::ChestSetItemType;
using Clip = fx::AudioUIHandler::EUIAudioClip;

// Stores the managers that receive the rewards. Each is checked for null before use, and a missing
// one means that its kind of reward is skipped.
void EventHalloweenWinWindow::SubSubConstruct(online::LeaderboardManager* leaderboardManager,
                                        meta::IBoosterManager* boosterManager, meta::IEnergyManager* energyManager,
                                        meta::IBonusManager* bonusManager, meta::ICoinManager* coinManager,
                                        meta::IEventManager* eventManager) {
    _leaderboardManager = leaderboardManager;
    _boosterManager = boosterManager;
    _energyManager = energyManager;
    _bonusManager = bonusManager;
    _coinManager = coinManager;
    _eventManager = eventManager;
}

void EventHalloweenWinWindow::Show(std::vector<std::any> args) {
    // Passes a copy, because args is read again on the next line.
    BaseWindow::Show(args);
    _currentEventParam = EventHalloweenParamOf(args);
    if (platform::ui::Button* close = _closeButton.Get()) close->gameObject().SetActive(false);
    SetText(_headerText.Get(), "ui.window.halloween.win_header");
    const auto* event = dynamic_cast<const meta::IEvent*>(_currentEventParam.CurrentEvent.get());
    // Active means the reward is still to be opened, so the button offers to open it. A missing
    // event or any other state offers to continue.
    const bool running = event != nullptr && event->GetEventState() == meta::EEventState::Active;
    SetText(_briefingText.Get(), running ? "ui.window.event.open" : "ui.window.event.continue");
    // Starts invisible; SpawnItems fades it in together with the slots.
    if (platform::ui::CanvasGroup* background = _itemsBackground.Get()) background->SetAlpha(0.0f);
}

// The state decides what a click does, not a click count. Reopening the window for an event that
// is no longer active therefore pays nothing more.
void EventHalloweenWinWindow::OnClickContinue() {
    const auto* event = dynamic_cast<const meta::IEvent*>(_currentEventParam.CurrentEvent.get());
    if (event == nullptr || event->GetEventState() != meta::EEventState::Active) {
        HideSelf();
        return;
    }
    if (_eventManager != nullptr) _eventManager->CloseEvent(event->GetId());
    SpawnItems();
    SetText(_briefingText.Get(), "ui.window.chest.continue");
}

// Collects the items without granting them. Full progress gives the whole reward and anything less
// a consolation set. The extra reward is treated the same way but is added when the right
// character was accused.
std::vector<meta::ChestSetItem> EventHalloweenWinWindow::RewardItems() const {
    const std::shared_ptr<meta::IEventHalloween>& story = _currentEventParam.CurrentEvent;
    const auto* event = dynamic_cast<const meta::IEvent*>(story.get());
    if (event == nullptr) return {};
    const meta::EventChestSetContainer reward = event->GetCustomReward(false);
    const meta::EventChestSetContainer& extra = story->GetExtraReward();
    const bool right = story->GetChooseCharacterState() == meta::EEventChooseCharacterState::Correct;
    const float progress = event->GetProgress();
    std::vector<meta::ChestSetItem> items;
    auto all = [&items](const meta::EventChestSetContainer& chest) {
        // Flattens the chest: the items of all its sets end up in one list, in set order.
        for (const meta::ChestSet& set : chest.Items) items.insert(items.end(), set.ChestItems.begin(), set.ChestItems.end());
    };
    auto consolation = [&items, progress](const meta::EventChestSetContainer& chest) {
        if (!chest.ConsolationItems) return;
        // Sorts a copy, so the event's own list keeps its order. The search below needs ascending
        // limits to find the tightest one.
        std::vector<meta::EventConsolationChestSet> sets = *chest.ConsolationItems;
        std::stable_sort(sets.begin(), sets.end(),
                         [](const auto& a, const auto& b) { return a.MaxItemCount < b.MaxItemCount; });
        // Progress is compared as a percentage with an inclusive limit. With limits 30, 60 and
        // 100, a progress of 0.4 becomes 40 and takes the set for 60. If the percentage is above
        // the highest limit, nothing is added.
        const auto passing = std::find_if(sets.begin(), sets.end(), [progress](const auto& set) {
            return progress * 100.0f <= static_cast<float>(set.MaxItemCount);
        });
        if (passing != sets.end()) items.insert(items.end(), passing->ChestItems.begin(), passing->ChestItems.end());
    };
    if (progress >= 1.0f) {
        all(reward);
        if (right) all(extra);
    } else {
        consolation(reward);
        if (right) consolation(extra);
    }
    return items;
}

void EventHalloweenWinWindow::SpawnItems() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{Clip::ChestOpen});
    // One list serves both the slot count and the payout, so the number of slots asked for matches
    // the items credited.
    const std::vector<meta::ChestSetItem> items = RewardItems();
    const int count = static_cast<int>(items.size());
    // Up to four items use the small group, five or more the big one.
    GetSlots(count, count >= 5 ? _slotsBig.Get() : _slotsSmall.Get());
    if (platform::ui::CanvasGroup* background = _itemsBackground.Get()) platform::tween::DOFade(*background, 1.0f, 0.5f);
    ApplyChest(items);
}

// Switches on the first count slots of the chosen group, switches the others off and returns the
// positions of those in use. The result is shorter than count when the group has too few slots,
// and empty when there is no group.
std::vector<platform::engine::Vector3> EventHalloweenWinWindow::GetSlots(int count, platform::engine::SceneObject* slotsGroup) {
    std::vector<platform::engine::Vector3> positions;
    for (platform::engine::SceneObject* group : {_slotsSmall.Get(), _slotsBig.Get()}) {
        // Leaves at most one group visible; a null slotsGroup hides both.
        if (group != nullptr) group->SetActive(group == slotsGroup);
    }
    if (slotsGroup == nullptr) return positions;
    int index = 0;
    // Walks depth first, a parent before its children, and counts each object with a RectTransform
    // at any depth as a slot. With count 3 and five such objects, the first three go on and the
    // last two off. It is a std::function so that it can call itself.
    std::function<void(platform::engine::SceneObject&)> walk = [&](platform::engine::SceneObject& parent) {
        for (int i = 0; i < parent.childCount(); ++i) {
            platform::engine::SceneObject* child = &parent.GetChild(i);
            if (child->GetComponent<platform::ui::RectTransform>() != nullptr) {
                const bool on = index < count;
                child->SetActive(on);
                if (on) positions.push_back(child->transform().position());
                ++index;
            }
            walk(*child);
        }
    };
    walk(*slotsGroup);
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*slotsGroup);
    return positions;
}

// Credits each item to the manager for its type. The cases with their own handling end in
// continue, which moves on to the next item, while the default case drops out of the switch to the
// lookups below.
void EventHalloweenWinWindow::ApplyChest(const std::vector<meta::ChestSetItem>& items) {
    for (const meta::ChestSetItem& item : items) {
        core::BoosterType booster{};
        core::BonusType bonus{};
        switch (item.ItemType) {
            case ChestSetItemType::Coin:
                if (_signalBus != nullptr) {
                    _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::CoinRewardReceived, item.Count, {}});
                }
                if (_coinManager != nullptr) _coinManager->Increase(item.Count, true);
                continue;
            case ChestSetItemType::LifeRestore: DropEnergy(item.Count); continue;
            case ChestSetItemType::LifeIncreaseMax:
                if (_energyManager != nullptr) _energyManager->IncreaseMaximumEnergy();
                continue;
            case ChestSetItemType::LifeInfinity:
                // The count is divided by 60 as a float, so 90 becomes 1.5 and no fraction is
                // lost. Timed boosters below are converted the same way.
                if (_energyManager != nullptr) _energyManager->AddInfinityEnergy(static_cast<float>(item.Count) / 60.0f);
                continue;
            case ChestSetItemType::Medal:
                if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{Clip::MenuGemFlying});
                if (_leaderboardManager != nullptr) _leaderboardManager->AddMedal(item.Count);
                if (_signalBus != nullptr) {
                    _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::MedalCountIncreased, 1, {}});
                }
                continue;
            default: break;
        }
        // Each lookup returns whether the type belongs to its group and fills in the matching
        // booster or bonus. A type that none of them knows grants nothing.
        if (core::EnumExtensions::GetBoosterInfinityType(item.ItemType, booster)) {
            if (_boosterManager != nullptr) _boosterManager->IncreaseBoosterInfinityTime(booster, static_cast<float>(item.Count) / 60.0f);
        } else if (core::EnumExtensions::GetBonusType(item.ItemType, bonus)) {
            if (_bonusManager != nullptr) _bonusManager->IncreaseBonusCount(bonus, item.Count);
        } else if (core::EnumExtensions::GetBoosterType(item.ItemType, booster)) {
            if (_boosterManager != nullptr) _boosterManager->IncreaseBoosterCount(booster, item.Count);
        }
    }
}

// Splits count packs of lives between the energy bar and the storage: the bar is filled first and
// the rest is stored for later. Nothing happens without an energy manager, a signal bus or a
// positive count.
void EventHalloweenWinWindow::DropEnergy(int count) {
    if (_energyManager == nullptr || _signalBus == nullptr || count <= 0) return;
    const int perGame = _energyManager->EnergyPerGame();
    // Each pack in the storage is one game's lives.
    auto store = [this, perGame](int packs) {
        for (int i = 0; i < packs; ++i) {
            _signalBus->TryFire(meta::PushEnergyToStorageSignal{meta::NewEnergyStorageGuid(),
                                                               meta::EnergyStorage::ESourceType::EventChest, {}, perGame});
        }
    };
    // A full bar has no room, so all packs go into storage.
    if (_energyManager->IsFull()) {
        store(count);
        return;
    }
    const int missing = _energyManager->GetMaximumEnergy() - _energyManager->GetCurrentEnergy();
    // Rounds up to the packs needed to fill the bar. With 5 per game and 12 missing, (12 + 4) / 5
    // gives 3, so of 4 packs 3 are restored and 1 is stored. The check on perGame avoids a
    // division by zero.
    const int packs = perGame > 0 ? std::min(count, (missing + perGame - 1) / perGame) : 0;
    if (packs > 0) _energyManager->RestoreEnergy(packs * perGame);
    int rest = count - packs;
    // A pack restored into a nearly full bar is refunded (the designers' rule).
    if (perGame > 0 && missing <= perGame / 2) ++rest;
    store(rest);
}

// The base fields are described first, then those this window adds.
void EventHalloweenWinWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    EventHalloweenWindow::DescribeFields(fields);
    fields.Field("_slotsSmall", _slotsSmall);
    fields.Field("_slotsBig", _slotsBig);
    fields.Field("_briefingText", _briefingText);
    fields.Field("_itemsBackground", _itemsBackground);
}

}  // namespace ui
