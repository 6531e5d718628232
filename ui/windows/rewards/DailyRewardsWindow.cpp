/*
 * Shows the week's tiles, opens the one that is due and pays its rewards on a click. Show finds
 * the tile of the manager's current day and decides whether it is due; OnShowComplete then starts
 * OpeningSequence, which waits for the tile and brings in the claim button. OnClaimClick moves the
 * manager on, hides the window, hands out the rewards and saves. _currentDay, _mustOpenDay and
 * _claimed are set in Show and carry its decision through these later steps, while _opening holds
 * the routine so that it can be stopped.
 */
#include "ui/windows/rewards/DailyRewardsWindow.h"

#include "analytics/core/EScreenType.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/enums/EChestType.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/EnumInfo.h"
#include "devtools/ICheatSystem.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/BonusSettings.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSetSettingsJson.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/RewardGrants.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

using core::ChestSetItemType;
using DailyWindowClip = fx::AudioUIHandler::EUIAudioClip;
using Target = fx::UIDisplayElementType;

DailyRewardsWindow::DailyRewardsWindow() {
    _isBlurOnShow = true;
    _isHideMenuUIOnShow = true;
}

void DailyRewardsWindow::Construct(MenuWindowManager& menuWindowManager, app::AsyncManager* asyncManager,
                                   meta::DailyRewardsManager* dailyRewardsManager, meta::ChestManager* chestManager,
                                   meta::ICoinManager* coinManager, meta::IEnergyManager* energyManager,
                                   meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager,
                                   fx::FXDroppableItemManager* droppableItemManager,
                                   devtools::ICheatSystem* cheatSystem) {
    _menu = &menuWindowManager;
    _asyncManager = asyncManager;
    _dailyRewardsManager = dailyRewardsManager;
    _chestManager = chestManager;
    _coinManager = coinManager;
    _energyManager = energyManager;
    _bonusManager = bonusManager;
    _boosterManager = boosterManager;
    _droppableItemManager = droppableItemManager;
    _cheatSystem = cheatSystem;
    // Registered last, so a call back into the window from here already finds its services.
    menuWindowManager.RegisterWindow(*this);
}

void DailyRewardsWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* button = _claimButton.Get()) _claimClick = button->onClick().Add([this] { OnClaimClick(); });
    // A redraw during a show could replace the rewards on the tile with another draw and undo its
    // opening, so the signal then just sets a flag that the next Show reads.
    _updated = _signalBus->Subscribe<meta::DailyRewardsUpdatedSignal>([this](const meta::DailyRewardsUpdatedSignal&) {
        if (_isShowing) {
            _mustInvalidateDays = true;
        } else {
            InvalidateDays();
        }
    });
    // The first fill; the subscription above brings later changes.
    InvalidateDays();
    if (_cheatSystem != nullptr) {
        devtools::Cheat cheat;
        cheat.Id = kCheatId;
        cheat.LocalKitId = "ui.windows.dev_menu.cheat.daily_rewards";
        cheat.Switchable = true;
        // OnCheat compares against these exact strings, so both places must change together.
        cheat.Arguments = {std::string("Get Day"), std::string("Restore Sequence"), std::string("Reset Chests")};
        cheat.Actions.push_back([this](const std::any& argument) { OnCheat(argument); });
        _cheatSystem->RegisterCheat(std::move(cheat));
        _cheatRegistered = true;
    }
}

// The click handler, the subscription and the cheat action all capture this, so they are released
// here, before the window can go away.
void DailyRewardsWindow::Dispose() {
    BaseWindow::Dispose();
    _claimClick.Reset();
    _updated = {};
    StopOpening();
    if (_cheatRegistered && _cheatSystem != nullptr) _cheatSystem->UnregisterCheat(kCheatId);
    _cheatRegistered = false;
}

void DailyRewardsWindow::OnDestroy() {
    // Stops the routine before the base class tears down. After a Dispose the handle is already
    // empty and this does nothing.
    StopOpening();
    BaseWindow::OnDestroy();
}

void DailyRewardsWindow::OnCheat(const std::any& argument) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
    // argument is ignored.
    const auto* choice = std::any_cast<std::string>(&argument);
    if (choice == nullptr) return;
    if (_dailyRewardsManager == nullptr) return;
    if (*choice == "Get Day") {
        // Takes the same path as the button, with the same guards: it does nothing unless the
        // window is showing a day that is due and not yet claimed.
        OnClaimClick();
    } else if (*choice == "Restore Sequence") {
        _dailyRewardsManager->SetRestored();
    } else if (*choice == "Reset Chests") {
        _dailyRewardsManager->Reset();
    }
}

void DailyRewardsWindow::Localize() {
    BaseWindow::Localize();
    for (auto& day : _days) {
        if (DailyRewardItem* tile = day.Get()) tile->Localize();
    }
}

void DailyRewardsWindow::InvalidateDays() {
    for (auto& day : _days) {
        if (DailyRewardItem* tile = day.Get()) tile->Invalidate();
    }
}

// A GetLastTime() of 0 already counts as due, while 1 does not. Asked in Show and again at the
// click, because the answer can change while the window is open.
bool DailyRewardsWindow::IsDayDue() const {
    // Only the trusted clock may claim a day: an untrusted device clock moved
    // forward would otherwise open tomorrow's reward.
    return _dailyRewardsManager != nullptr && _dailyRewardsManager->IsInitialized() && _dailyRewardsManager->IsOpen() &&
           _dailyRewardsManager->GetLastTime() <= 0;
}

// Can be called at any time: an empty handle returns at once. The handle is emptied afterwards so
// that the same routine isn't stopped twice.
void DailyRewardsWindow::StopOpening() {
    if (_opening.IsEmpty()) return;
    if (_asyncManager != nullptr) _asyncManager->StopRoutine(_opening);
    _opening = {};
}

// Sets up the state of one show before the base class brings the window up. Without a manager it
// logs an error and the window does not appear.
void DailyRewardsWindow::Show(std::vector<std::any> args) {
    if (_dailyRewardsManager == nullptr) {
        core::LogSystem::Error("[DailyRewardsWindow] no daily rewards manager");
        return;
    }
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(analytics::EScreenType::DailyRewards);
    // A routine left from an earlier show must not go on while _currentDay and the button are set
    // anew.
    StopOpening();
    // Has to come before PrepareForOpening below, since Invalidate would make the slots visible
    // again.
    if (_mustInvalidateDays) InvalidateDays();
    _currentDay = nullptr;
    for (auto& day : _days) {
        DailyRewardItem* tile = day.Get();
        if (tile != nullptr && tile->Day() == _dailyRewardsManager->GetDay()) {
            _currentDay = tile;
            break;
        }
    }
    if (_currentDay == nullptr) {
        // Thrown before BaseWindow::Show, so the window doesn't come up without a tile for the
        // current day.
        throw std::runtime_error("[DailyRewardsWindow] no tile of " + core::EnumToString(_dailyRewardsManager->GetDay()));
    }
    // Decided once per show: a day that falls due while the window is open is neither opened nor
    // claimable until the next Show.
    _mustOpenDay = IsDayDue();
    _claimed = false;
    if (_mustOpenDay) _currentDay->PrepareForOpening();
    // The button stays hidden until OpeningSequence has shown the rewards. The description takes
    // its place when nothing is due.
    if (UIButton2022* button = _claimButton.Get()) button->gameObject().SetActive(false);
    if (auto* description = _descriptionText.Get()) description->gameObject().SetActive(!_mustOpenDay);
    if (auto* salute = _salute.Get()) salute->gameObject().SetActive(false);
    BaseWindow::Show(std::move(args));
}

// The opening starts once the show has completed, so the clips don't play on a window still coming
// in.
void DailyRewardsWindow::OnShowComplete() {
    BaseWindow::OnShowComplete();
    if (!_mustOpenDay) return;
    StopOpening();
    if (_asyncManager != nullptr) {
        _opening = _asyncManager->StartRoutine(OpeningSequence());
    } else {
        _opening = platform::routines::StartRoutine(*this, OpeningSequence());
    }
}

// Opens the tile, waits for its rewards, marks it, celebrates on Day7 and then grows the claim
// button. The window or the tile may vanish during any wait, so both are held as references and
// tested again before members are used.
platform::routines::Routine DailyRewardsWindow::OpeningSequence() {
    platform::engine::ObjectRef<DailyRewardsWindow> self(this);
    platform::engine::ObjectRef<DailyRewardItem> tile(_currentDay);
    if (tile.Get() == nullptr) co_return;
    tile.Get()->Open();
    // Also ends when the tile is gone; otherwise the routine would wait for a flag that nobody can
    // set any more.
    co_await platform::routines::WaitUntil([tile] { return tile.Get() == nullptr || tile.Get()->IsOpened(); });
    if (self.Get() == nullptr || tile.Get() == nullptr) co_return;
    co_await platform::routines::WaitForSeconds(1.0f);
    if (self.Get() == nullptr || tile.Get() == nullptr) co_return;
    tile.Get()->ShowMark();
    if (tile.Get()->Day() == core::EDay::Day7) {
        // The values are indexes into _days, so the flash runs over the tiles in this order. An
        // index past the end or an empty reference gives no flash but still takes its 0.05
        // seconds.
        for (int position : kFlashOrder) {
            if (position < static_cast<int>(_days.size())) {
                if (DailyRewardItem* flashing = _days[position].Get()) flashing->DoFlashSequence();
            }
            co_await platform::routines::WaitForSeconds(0.05f);
            if (self.Get() == nullptr) co_return;
        }
        if (auto* salute = _salute.Get()) salute->gameObject().SetActive(true);
        _signalBus->TryFire(fx::UIAudioPlaySignal{DailyWindowClip::DailyRewardSalute});
    }
    UIButton2022* button = _claimButton.Get();
    if (button == nullptr) {
        // No tween will follow to empty the handle, so it is done here.
        _opening = {};
        co_return;
    }
    // Kept shut while it grows; the sequence's completion opens it.
    button->SetInteractable(false);
    auto& target = button->transform();
    // A button at scale 1 starts at 0.3, then goes to 1.05, 0.95 and 1 within 0.2 + 0.15 + 0.15 =
    // 0.5 seconds.
    target.SetLocalScale(target.localScale() * 0.3f);
    button->gameObject().SetActive(true);
    platform::tween::Tween::Sequence()
        .Append(platform::tween::DOScale(target, 1.05f, 0.2f))
        .Append(platform::tween::DOScale(target, 0.95f, 0.15f))
        .Append(platform::tween::DOScale(target, 1.0f, 0.15f))
        .OnComplete([self] {
            DailyRewardsWindow* window = self.Get();
            if (window == nullptr) return;
            // A claim while the button grew keeps it shut.
            if (UIButton2022* live = window->_claimButton.Get(); live != nullptr && !window->_claimed) {
                live->SetInteractable(true);
            }
            // The routine itself ends before this, but the handle is kept until the button has
            // finished growing.
            window->_opening = {};
        });
}

void DailyRewardsWindow::OnClaimClick() {
    // One claim per show, and only of a day that is due.
    if (_claimed || !_isShowing || _currentDay == nullptr || !_mustOpenDay || !IsDayDue()) return;
    // Set before any signal or manager call, so a second click or a call back into this method
    // can't claim again.
    _claimed = true;
    if (UIButton2022* button = _claimButton.Get()) button->SetInteractable(false);
    DailyRewardItem& tile = *_currentDay;
    // A copy, because Rewards() refers to the tile's own list, which an Invalidate can replace
    // once the window is hidden.
    const std::vector<meta::ChestSetItem> rewards = tile.Rewards();
    // Read before the manager's Open(), which may move it to another day. The achievement, the
    // analytics and the stored rewards must all name the day that was claimed.
    const core::EDay day = _dailyRewardsManager->GetDay();
    const platform::engine::Vector3 from = tile.transform().position();
    _signalBus->TryFire(meta::ChestOpenSignal{core::EChestType::DailyReward});
    _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::DailyRewardReceived, 1,
                                                     {core::EnumToString(day)}});
    _dailyRewardsManager->Open();
    // Ends the salute that OpeningSequence started on this day.
    if (day == core::EDay::Day7) {
        _signalBus->TryFire(fx::UIAudioStopSignalMusicCrowdingIn{DailyWindowClip::DailyRewardSalute});
    }
    // Hidden before the hand-out, as the icons fly to counters and the menu outside this window.
    // The start position was copied above for that reason.
    if (_menu != nullptr) _menu->Hide(*this);
    HandOut(rewards, from);
    if (_gameAnalyticsGroup != nullptr) {
        _gameAnalyticsGroup->DailyRewardReceived(static_cast<int>(day), _chestManager != nullptr ? _chestManager->ConvertIntoAnalyticItems(rewards) : analytics::AnalyticsItemMap{});
    }
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        // The tile's Invalidate reads this back once the manager's day has passed this one, so the
        // taken tile shows what was really received.
        profile->SetReceivedDailyRewards<meta::ChestSetItem>(day, rewards);
    }
    // The cycle, the grants and the received rewards reach the device together.
    if (_saveManager != nullptr) _saveManager->Save(true);
}

// Coins and lives are summed and granted here; boosters and bonuses get their icons one item at a
// time, and the chest manager receives the whole list at the end.
void DailyRewardsWindow::HandOut(const std::vector<meta::ChestSetItem>& rewards, const platform::engine::Vector3& from) {
    // Summing gives one grant, one sound and one flight for each kind: coin items of 50 and 100
    // become a single payment of 150.
    int coins = 0, raises = 0, infinite = 0, packs = 0;
    for (const meta::ChestSetItem& item : rewards) {
        switch (item.ItemType) {
            case ChestSetItemType::Coin: coins += item.Count; break;
            case ChestSetItemType::LifeIncreaseMax: raises += item.Count; break;
            case ChestSetItemType::LifeInfinity: infinite += item.Count; break;
            case ChestSetItemType::LifeRestore: packs += item.Count; break;
            default: break;
        }
    }
    auto sound = [this] { _signalBus->TryFire(fx::UIAudioPlaySignal{DailyWindowClip::MenuGemFlying}); };
    const std::string lifeIcon = _energyManager != nullptr ? _energyManager->EnergyIcon() : std::string();
    if (coins > 0) {
        _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::CoinRewardReceived, coins, {}});
        if (_coinManager != nullptr) _coinManager->Increase(coins, true);
        sound();
        rewards::FlyIcons(_droppableItemManager, from, coins,
                          _coinManager != nullptr ? _coinManager->CoinIcon() : std::string(), Target::CoinCounter);
    }
    if (_energyManager != nullptr) {
        if (raises > 0) {
            // Read before the maximum is raised, since the raise can change it. This number, not
            // the item count, is shown on the flying icon.
            const int missing = _energyManager->NotEnoughEnergy();
            _energyManager->IncreaseMaximumEnergy();
            sound();
            if (_droppableItemManager != nullptr) {
                fx::FXDroppableItem::Settings settings;
                settings.Icon.name = lifeIcon;
                settings.ShowCount = true;
                settings.Count = static_cast<float>(missing);
                settings.CountFormat = fx::FXDroppableItem::FXDroppableItemCountFormat::PlusCount;
                _droppableItemManager->CompleteItem(_droppableItemManager->SpawnItem(from, 1, settings, true),
                                                    Target::LifeCounter);
            }
        }
        if (infinite > 0) {
            // The two calls take different units of the same sum: 30 gives 0.5 here and 1800 for
            // the icon below. The cast comes before the division, as 30 / 60 in integers would be
            // 0.
            _energyManager->AddInfinityEnergy(static_cast<float>(infinite) / 60.0f);
            sound();
            rewards::FlyIcons(_droppableItemManager, from, 1, lifeIcon, Target::LifeCounter,
                              static_cast<float>(infinite) * 60.0f);
        }
        if (packs > 0) {
            rewards::GrantLifePacks(*_energyManager, *_signalBus, packs, meta::EnergyStorage::ESourceType::DailyReward);
            sound();
            rewards::FlyIcons(_droppableItemManager, from, packs, lifeIcon, Target::LifeCounter);
        }
    }
    // Boosters, bonuses and their time are granted by the chest manager; their icons only show it.
    for (const meta::ChestSetItem& item : rewards) {
        // Skips just the icon; the list passed to ApplyChest is not filtered.
        if (item.Count <= 0) continue;
        core::BonusType bonus{};
        core::BoosterType booster{};
        if (core::EnumExtensions::GetBonusType(item.ItemType, bonus) && _bonusManager != nullptr) {
            const auto enabled = _bonusManager->GetBonuses();
            // A bonus missing from the manager's list gets no sound and no icon. The continue
            // leaves this item alone, and the ones after it are still shown.
            if (std::none_of(enabled.begin(), enabled.end(), [&](meta::IBonus* b) { return b != nullptr && b->BalanceSettings().Type == bonus; })) continue;
            sound();
            rewards::FlyIcons(_droppableItemManager, from, item.Count, _bonusManager->GetMarketIcon(bonus), Target::MainMenu);
        } else if (core::EnumExtensions::GetBoosterType(item.ItemType, booster) && _boosterManager != nullptr) {
            const auto enabled = _boosterManager->GetBonuses();
            if (std::none_of(enabled.begin(), enabled.end(), [&](meta::IBooster* b) { return b != nullptr && b->BalanceSettings().Type == booster; })) continue;
            sound();
            rewards::FlyIcons(_droppableItemManager, from, item.Count, _boosterManager->GetMarketIcon(booster), Target::MainMenu);
        } else if (core::EnumExtensions::GetBoosterInfinityType(item.ItemType, booster) && _boosterManager != nullptr) {
            // An item with a count of 15 flies as one icon carrying 900.
            sound();
            // One icon for the whole time, as the chest window flies it.
            rewards::FlyIcons(_droppableItemManager, from, 1, _boosterManager->GetBriefingIcon(booster), Target::MainMenu,
                              static_cast<float>(item.Count) * 60.0f);
        }
    }
    // Gets the list in full, including items whose icons were skipped above.
    if (_chestManager != nullptr) _chestManager->ApplyChest(rewards, core::EChestType::DailyReward);
}

// The order of _days matters to the Day7 flashes, which address tiles by index; Show finds its
// tile by Day() and doesn't depend on it.
void DailyRewardsWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_claimButton", _claimButton);
    fields.Field("_descriptionText", _descriptionText);
    fields.Field("_salute", _salute);
    fields.Field("_days", _days);
}

}  // namespace ui
