/*
 * Runs a reward chest from showing to claiming. Show calls Prepare, which reads the parameters,
 * draws the rewards, picks the chest's skeleton entry and fills the item slots. The first continue
 * click plays the opening and sends the items flying to their slots; the second updates the
 * profile, grants and reports the rewards, saves and hides. _params, _rewards and _animation
 * describe the chest on screen and are replaced by Prepare, which stops the item routine before it
 * touches them. Reward i belongs to slot i throughout.
 */
#include "ui/windows/rewards/ChestWindow.h"

#include "analytics/core/EScreenType.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/EnumInfo.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageGuid.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/LeaderboardManager.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>

// Supplies the names that EnumToString writes into the log. A new chest kind has to be added here
// as well as to the switches below.
CORE_ENUM_MEMBERS(ui::ChestWindow::ChestWindowType, Level, Advertisement, Challenge, Event, Promo)

namespace ui {

using core::ChestSetItemType;
using platform::engine::SceneObject;
using platform::engine::Vector3;
using Clip = fx::AudioUIHandler::EUIAudioClip;
using Format = fx::FXDroppableItem::FXDroppableItemCountFormat;

namespace {

// Limits the icons in flight, not the amount granted: 200 coins fly as 30 icons, while the balance
// still grows by 200.
constexpr int kMaxFlyingIcons = 30;

// The converted values are thrown away; just the success of the conversion matters. SlotText and
// ItemRoutine use this test to choose the "x3" style of count.
bool IsBoosterOrBonus(ChestSetItemType type) {
    core::BoosterType booster{};
    core::BonusType bonus{};
    return core::EnumExtensions::GetBoosterType(type, booster) || core::EnumExtensions::GetBonusType(type, bonus);
}

// For these types the item's Count is a duration in minutes, not a number of pieces, so it must be
// converted before it is shown or granted.
bool IsTimed(ChestSetItemType type) {
    core::BoosterType booster{};
    return type == ChestSetItemType::LifeInfinity || core::EnumExtensions::GetBoosterInfinityType(type, booster);
}

// Searches all loaded scenes, since the menu scene need not be the first of them. nullptr is how
// the callers learn that the menu is not loaded.
SceneObject* FindMenuSceneContext() {
    for (int i = 0; i < platform::engine::Scenes::sceneCount(); ++i) {
        if (SceneObject* found = platform::engine::Scenes::GetSceneAt(i).FindObject("MenuSceneContext")) return found;
    }
    return nullptr;
}

}  // namespace

// SkeletonAsset is left out on purpose: ChestWindow::ReadFields takes it from the JSON itself and
// sets it after the fields listed here have been read.
void DescribeFields(platform::engine::FieldVisitor& fields, ChestWindow::ChestAnimationSettings& entry) {
    fields.Field("WindowType", entry.WindowType);
    fields.Field("EventType", entry.EventType);
    fields.Field("SkeletonMaterial", entry.SkeletonMaterial);
    fields.Field("Skin", entry.Skin);
    fields.Field("IdleClosed", entry.IdleClosed);
    fields.Field("Opening", entry.Opening);
}

void DescribeFields(platform::engine::FieldVisitor& fields, ChestWindow::ItemSlotSettings& slot) {
    fields.Field("Slot", slot.Slot);
    fields.Field("CanvasGroup", slot.CanvasGroup);
    fields.Field("Icon", slot.Icon);
    fields.Field("Text", slot.Text);
}

// ChooseAnimation refuses an entry that fails this test, and the window then does not show.
bool ChestWindow::ChestAnimationSettings::IsValid() const {
    return SkeletonAsset != nullptr && !SkeletonMaterial.empty() && !Skin.empty() && !IdleClosed.empty() &&
           !Opening.empty();
}

bool ChestWindow::ItemSlotSettings::IsValid() const {
    return Slot.Get() != nullptr && CanvasGroup.Get() != nullptr && Icon.Get() != nullptr && Text.Get() != nullptr;
}

ChestWindow::ChestWindow() {
    _scaleAnimation = true;
    _fadeAnimation = true;
    _animationScale = 0.2f;
    _animationTime = 0.4f;
    _closeButtonExists = true;
    _canBeClosed = true;
}

// The managers passed as pointers may be null, and the code that uses them checks each one first.
// Registration comes last, when all of them are stored; LookUpLeaderboard relies on it and gives
// up in the menu for an unregistered window.
void ChestWindow::Construct(WindowManager& windowManager, app::AsyncManager* asyncManager,
                            meta::ChestManager* chestManager, meta::ICoinManager* coinManager,
                            meta::IEnergyManager* energyManager, meta::IBonusManager* bonusManager,
                            meta::IBoosterManager* boosterManager, online::INetworkTimeManager* networkTimeManager,
                            fx::FXDroppableItemManager* droppableItemManager,
                            meta::CrossPromoButtonManager* crossPromoManager, meta::IEventManager* eventManager) {
    _asyncManager = asyncManager;
    _chestManager = chestManager;
    _coinManager = coinManager;
    _energyManager = energyManager;
    _bonusManager = bonusManager;
    _boosterManager = boosterManager;
    _networkTimeManager = networkTimeManager;
    _droppableItemManager = droppableItemManager;
    _crossPromoManager = crossPromoManager;
    _eventManager = eventManager;
    windowManager.RegisterWindow(*this);
}

// Needs Construct to have run, because the leaderboard lookup asks whether the window is
// registered. Setting the flag behind _alive back to true lets a window that was disposed be used
// again.
void ChestWindow::Initialize() {
    BaseWindow::Initialize();
    *_alive = true;
    if (UIButton2022* button = _continueButton.Get()) _continueClick = button->onClick().Add([this] { OnContinueClick(); });
    LookUpLeaderboard(FindMenuSceneContext() != nullptr);
}

// Clearing the flag turns callbacks of a still running opening animation into no-ops: they hold a
// weak reference to it and test it before they touch the window.
void ChestWindow::Dispose() {
    BaseWindow::Dispose();
    *_alive = false;
    _continueClick.Reset();
    StopItemRoutine();
}

// The check for an empty list is needed because all_of is true for an empty range, which would
// make a window without slots count as valid.
bool ChestWindow::IsItemSlotSettingsValid() const {
    return !_itemSlotSettings.empty() && std::all_of(_itemSlotSettings.begin(), _itemSlotSettings.end(),
                                                     [](const ItemSlotSettings& s) { return s.IsValid(); });
}

bool ChestWindow::IsChestAnimationSettingsValid() const {
    return !_chestAnimationSettings.empty() &&
           std::all_of(_chestAnimationSettings.begin(), _chestAnimationSettings.end(),
                       [](const ChestAnimationSettings& s) { return s.IsValid(); });
}

analytics::EScreenType ChestWindow::ScreenTypeOf(ChestWindowType type) {
    switch (type) {
        case ChestWindowType::Level: return analytics::EScreenType::ChestLevel;
        case ChestWindowType::Advertisement: return analytics::EScreenType::ChestAd;
        case ChestWindowType::Promo: return analytics::EScreenType::ChestPromo;
        case ChestWindowType::Challenge:
        case ChestWindowType::Event: break;
    }
    // Event chests report the challenge chest's screen.
    return analytics::EScreenType::ChestChallenge;
}

core::EChestType ChestWindow::ChestTypeOf(ChestWindowType type) {
    switch (type) {
        case ChestWindowType::Level: return core::EChestType::LevelChest;
        case ChestWindowType::Advertisement: return core::EChestType::AdChest;
        case ChestWindowType::Challenge: return core::EChestType::ChallengeChest;
        case ChestWindowType::Event: return core::EChestType::EventChest;
        case ChestWindowType::Promo: return core::EChestType::PromoChest;
    }
    // Reached just for a value outside the enumerators; each named kind returns above.
    return core::EChestType::LevelChest;
}

// Prepare overwrites _params even when it fails, so the old ones are copied first. If a chest was
// already on screen and the new one cannot be prepared, the old one is taken down under its own
// parameters; if nothing was showing, nothing happens beyond the log entry.
void ChestWindow::Show(std::vector<std::any> args) {
    const bool wasShowing = _isShowing;
    WindowParams shown = _params;
    if (!Prepare(args)) {
        // The chest on screen would otherwise be claimed as the one that failed.
        if (wasShowing) DropShownChest(std::move(shown));
        return;
    }
    // An event chest gets no close button, in line with OnCloseClick, which ignores the click for
    // it. Its way out is the claim, where the event is closed too.
    if (UIButton2022* close = _clsButton.Get()) close->gameObject().SetActive(_closeButtonExists && !IsEventChest());
    BaseWindow::Show(std::move(args));
    // A show that replaces a half-opened chest would otherwise keep the button disabled by
    // OnContinueClick, since Prepare has stopped the routine that would have enabled it.
    SetContinueInteractable(true);
}

// Clears the rewards and the opened flag before hiding, so that a continue click arriving late has
// nothing to grant. OnHideComplete reads _params for the analytics, which is why they are put back
// first.
void ChestWindow::DropShownChest(WindowParams shown) {
    _params = std::move(shown);  // its time on screen is reported for it
    _rewards.clear();
    _animation = nullptr;
    _isOpened = false;
    // Going through the manager keeps its list of opened windows and the game pause in step; the
    // direct Hide is for a window that the manager does not know.
    if (_windowManager != nullptr && _windowManager->IsRegistered(*this)) {
        _windowManager->Hide(*this);
    } else {
        Hide();
    }
    // At once: the failed show must not leave it marked showing.
    if (_hideSequence.IsActive()) _hideSequence.Complete(true);
}

void ChestWindow::OnCloseClick() {
    if (IsEventChest()) return;
    BaseWindow::OnCloseClick();
}

// Returns false when the chest cannot be shown, after logging why. An empty argument list is valid
// and means default parameters. The routine is stopped first because it indexes _rewards, which is
// replaced below.
bool ChestWindow::Prepare(const std::vector<std::any>& args) {
    StopItemRoutine();
    _params = {};
    if (!args.empty()) {
        // any_cast matches the exact type, so the parameters must come as a WindowParams value or
        // a shared_ptr<WindowParams>. A shared_ptr to a derived type, or a null one, ends in the
        // error branch.
        if (const auto* params = std::any_cast<WindowParams>(&args[0])) {
            _params = *params;
        } else if (const auto* shared = std::any_cast<std::shared_ptr<WindowParams>>(&args[0]); shared && *shared) {
            _params = **shared;
        } else {
            core::LogSystem::Error("[ChestWindow] Show expects ChestWindow.WindowParams");
            return false;
        }
    }
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(ScreenTypeOf(_params.WindowType));
    _rewards = DrawRewards();
    _animation = ChooseAnimation();
    if (_animation == nullptr) {
        // Nothing to open and nothing to close: the window stays hidden.
        core::LogSystem::Error("[ChestWindow] Chest animation settings broken!");
        return false;
    }
    // The asset, material, skin and idle animation are all set before Initialize, which builds the
    // skeleton from them. A throw is turned into false, so Show takes its failure path instead of
    // passing the exception to the caller.
    if (platform::anim::SkeletonGraphic* graphic = _chestSkeletonGraphic.Get()) {
        graphic->SetSkeletonDataAsset(_animation->SkeletonAsset);
        graphic->SetMaterialName(_animation->SkeletonMaterial);
        graphic->SetInitialSkinName(_animation->Skin);
        graphic->SetAnimationName(_animation->IdleClosed);
        graphic->SetLoop(true);
        try {
            graphic->Initialize(true);
        } catch (const std::exception& error) {
            core::LogSystem::Error(std::string("[ChestWindow] Chest animation settings broken! ") + std::string(error.what()));
            return false;
        }
    }
    FillSlots();
    _isOpened = false;
    return true;
}

// Event chests bring their rewards in the additional parameters; the other kinds ask the chest
// manager. Missing parameters or a missing manager give an empty list, which is not a failure: the
// chest then shows with all its slots hidden.
std::vector<meta::ChestSetItem> ChestWindow::DrawRewards() {
    if (_params.WindowType == ChestWindowType::Event) {
        const auto* event = dynamic_cast<const ChestWindowEventParams*>(_params.AdditionalParams.get());
        return event != nullptr ? event->Rewards : std::vector<meta::ChestSetItem>{};
    }
    if (_chestManager == nullptr) return {};
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    switch (_params.WindowType) {
        case ChestWindowType::Level: {
            const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
            // The chest asked for is that of the level after the saved one: a saved level of 4
            // draws the chest for level 5. Without a profile the level counts as 0, so level 1 is
            // used.
            meta::LevelChestSet chest = _chestManager->GetLevelChest(level + 1);
            return chest.ChestSetItems ? *chest.ChestSetItems : std::vector<meta::ChestSetItem>{};
        }
        case ChestWindowType::Advertisement:
            return _chestManager->GetAdChest(profile != nullptr ? profile->GetCurrentAdChestNumber() : 0);
        case ChestWindowType::Challenge: return _chestManager->GetChallengeChest();
        case ChestWindowType::Promo: return _chestManager->GetPromoChest();
        case ChestWindowType::Event: break;
    }
    return {};
}

// The first matching entry wins; event chests must match the event type as well. The result points
// into _chestAnimationSettings, so it holds for as long as that vector is not refilled.
const ChestWindow::ChestAnimationSettings* ChestWindow::ChooseAnimation() const {
    const ChestAnimationSettings* found = nullptr;
    if (_params.WindowType == ChestWindowType::Event) {
        if (const auto* event = dynamic_cast<const ChestWindowEventParams*>(_params.AdditionalParams.get())) {
            for (const ChestAnimationSettings& entry : _chestAnimationSettings) {
                if (entry.WindowType == ChestWindowType::Event && entry.EventType == event->EventType) {
                    found = &entry;
                    break;
                }
            }
        }
    } else {
        for (const ChestAnimationSettings& entry : _chestAnimationSettings) {
            if (entry.WindowType == _params.WindowType) {
                found = &entry;
                break;
            }
        }
    }
    // The level chest's entry stands in for a kind that has none. This fallback is for a missing
    // entry: a matching entry that is incomplete is not replaced but yields nullptr at the end.
    if (found == nullptr) {
        core::LogSystem::Warning(std::string("[ChestWindow] No chest animation settings for type ") + core::EnumToString(_params.WindowType));
        for (const ChestAnimationSettings& entry : _chestAnimationSettings) {
            if (entry.WindowType == ChestWindowType::Level) {
                found = &entry;
                break;
            }
        }
    }
    // An entry without its asset or names cannot be shown either.
    return found != nullptr && found->IsValid() ? found : nullptr;
}

// Each icon comes from the manager that owns the resource. When that manager is missing, the case
// breaks out of the switch to the shared error, and the empty name is returned. Medals depend on
// the leaderboard manager, which is looked up in the menu scene.
std::string ChestWindow::RewardIcon(ChestSetItemType type) const {
    core::BoosterType booster{};
    core::BonusType bonus{};
    switch (type) {
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity:
            if (_energyManager != nullptr) return _energyManager->EnergyIcon();
            break;
        case ChestSetItemType::Medal:
            if (_leaderboardManager != nullptr) return _leaderboardManager->MedalIcon();
            break;
        case ChestSetItemType::Coin:
            if (_coinManager != nullptr) return _coinManager->CoinStackIcon();
            break;
        default:
            if (core::EnumExtensions::GetBonusType(type, bonus)) {
                if (_bonusManager != nullptr) return _bonusManager->GetBriefingIcon(bonus);
            } else if (core::EnumExtensions::GetBoosterType(type, booster) ||
                       core::EnumExtensions::GetBoosterInfinityType(type, booster)) {
                if (_boosterManager != nullptr) return _boosterManager->GetBriefingIcon(booster);
            }
            break;
    }
    core::LogSystem::Error(std::string("[ChestWindow] Reward icon for type ") + core::EnumToString(type) + " not found");
    return {};
}

// Examples: a booster with Count 3 gives "x3", 100 coins give "+100", and a timed item with Count
// 90 is formatted as a countdown of 90 minutes, or as plain "90" without a localization system.
std::string ChestWindow::SlotText(const meta::ChestSetItem& item) const {
    if (IsBoosterOrBonus(item.ItemType)) return "x" + std::to_string(item.Count);
    if (IsTimed(item.ItemType)) {
        const core::TimeSpan span = std::chrono::minutes(item.Count);
        return _localizationSystem != nullptr ? core::FormatHelper::FormatGenericCountDown(*_localizationSystem, span)
                                              : std::to_string(item.Count);
    }
    return "+" + std::to_string(item.Count);
}

void ChestWindow::FillSlots() {
    const std::size_t slots = _itemSlotSettings.size();
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        // Surplus rewards are logged and get no slot. With 4 slots and 6 rewards, items 0 to 3 are
        // filled in.
        if (i >= slots) {
            core::LogSystem::Error(std::string("[ChestWindow] No free item slots. Max items = ") + std::to_string(slots) + ", current rewards = " + std::to_string(_rewards.size()) + " ");
            break;
        }
        ItemSlotSettings& slot = _itemSlotSettings[i];
        if (platform::ui::Image* icon = slot.Icon.Get()) icon->SetSprite(RewardIcon(_rewards[i].ItemType));
        if (platform::ui::Text* text = slot.Text.Get()) text->SetText(SlotText(_rewards[i]));
    }
    // Goes over all slots, so those left from a bigger chest are switched off. Used slots are
    // active but transparent: the items appear to arrive when ItemRoutine's landing callback sets
    // alpha to 1.
    for (std::size_t i = 0; i < slots; ++i) {
        ItemSlotSettings& slot = _itemSlotSettings[i];
        const bool used = i < _rewards.size();
        if (SceneObject* object = slot.Slot.Get()) object->SetActive(used);
        if (platform::ui::CanvasGroup* group = slot.CanvasGroup.Get()) group->SetAlpha(used ? 0.0f : 1.0f);
    }
}

void ChestWindow::SetContinueInteractable(bool value) {
    if (UIButton2022* button = _continueButton.Get()) button->SetInteractable(value);
}

// Does nothing when no handle is held, so it can be called from any state. The handle is emptied
// afterwards so that the same routine is not stopped twice.
void ChestWindow::StopItemRoutine() {
    if (_itemRoutine.IsEmpty()) return;
    if (_asyncManager != nullptr) _asyncManager->StopRoutine(_itemRoutine);
    _itemRoutine = {};
}

// The start point of the flying items, in world space; the window's own position stands in when
// there is no chest graphic.
Vector3 ChestWindow::ChestPosition() const {
    const platform::anim::SkeletonGraphic* graphic = _chestSkeletonGraphic.Get();
    return graphic != nullptr ? graphic->transform().position() : transform().position();
}

// One button serves two steps, told apart by _isOpened: open first, then claim. It is disabled at
// once, so a second click during the opening cannot start it again, and the callback enables it
// when the items are on their way.
void ChestWindow::OnContinueClick() {
    if (!_isShowing) return;
    SetContinueInteractable(false);
    std::weak_ptr<bool> alive = _alive;
    if (!_isOpened) {
        OpenChest([this, alive] {
            auto flag = alive.lock();
            if (flag && *flag) SetContinueInteractable(true);
        });
        return;
    }
    ClaimChest();
    if (_windowManager != nullptr) _windowManager->Hide(*this);
    SetContinueInteractable(true);
}

// Plays the opening animation and then starts the item routine; `then` is run by that routine at
// its end. Without a skeleton or an entry the animation step is skipped, so the chest can still be
// opened and claimed.
void ChestWindow::OpenChest(std::function<void()> then) {
    std::weak_ptr<bool> alive = _alive;
    // Runs when the animation completes, which may be after the window was disposed or destroyed,
    // so the flag is tested before any member is used. `then` is moved out, so this callback is
    // meant to run once.
    auto opened = [this, alive, then = std::move(then)]() mutable {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        _isOpened = true;
        StopItemRoutine();
        platform::routines::Routine routine = ItemRoutine(std::move(then));
        if (_asyncManager != nullptr) {
            _itemRoutine = _asyncManager->StartRoutine(std::move(routine));
        } else {
            platform::routines::StartRoutine(*this, std::move(routine));
        }
    };
    _signalBus->TryFire(fx::UIAudioPlaySignal{Clip::ChestOpen});
    platform::anim::SkeletonGraphic* graphic = _chestSkeletonGraphic.Get();
    if (graphic == nullptr || graphic->animationState() == nullptr || _animation == nullptr) {
        opened();
        return;
    }
    try {
        graphic->animationState()->SetAnimation(0, _animation->Opening, false).AddComplete(
            [opened = std::move(opened)](auto&) mutable { opened(); });
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[ChestWindow] opening animation ") + _animation->Opening + ": " + std::string(error.what()));
        // SetAnimation is evaluated before AddComplete's argument, so when it throws, `opened` has
        // not been moved from yet and can be called here. An unknown animation name thus costs the
        // animation, not the rewards.
        opened();
    }
}

// Launches one item after another, 0.1 seconds apart, then calls `then`. With 3 rewards they start
// at about 0, 0.1 and 0.2 seconds, and `then` follows at about 0.3; it does not wait for the items
// to land. With no rewards it is called straight away.
platform::routines::Routine ChestWindow::ItemRoutine(std::function<void()> then) {
    platform::engine::ObjectRef<ChestWindow> self(this);
    _signalBus->TryFire(fx::UIAudioPlaySignal{Clip::ChestAwardFlying});
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        if (i >= _itemSlotSettings.size()) {
            core::LogSystem::Error(std::string("[ChestWindow] No free item slots. Max items = ") + std::to_string(_itemSlotSettings.size()) + ", current rewards = " + std::to_string(_rewards.size()) + " ");
            break;
        }
        const meta::ChestSetItem& item = _rewards[i];
        ItemSlotSettings& slot = _itemSlotSettings[i];
        // The landing callback runs later and may outlive the slot, so it holds an ObjectRef to
        // the canvas group instead of a reference to the slot.
        platform::engine::ObjectRef<platform::ui::CanvasGroup> group(slot.CanvasGroup.Get());
        auto landed = [group] {
            if (platform::ui::CanvasGroup* live = group.Get()) live->SetAlpha(1.0f);
        };
        SceneObject* slotObject = slot.Slot.Get();
        if (_droppableItemManager != nullptr && slotObject != nullptr) {
            fx::FXDroppableItem::Settings settings;
            settings.Icon.name = RewardIcon(item.ItemType);
            settings.ShowCount = true;
            if (IsBoosterOrBonus(item.ItemType)) {
                settings.Count = static_cast<float>(item.Count);
                settings.CountFormat = Format::XCount;
            } else if (IsTimed(item.ItemType)) {
                // Count is in minutes and the time format takes seconds: 30 minutes become 1800.
                settings.Count = static_cast<float>(item.Count) * 60.0f;
                settings.CountFormat = Format::Time;
            } else {
                settings.Count = static_cast<float>(item.Count);
                settings.CountFormat = Format::PlusCount;
            }
            auto icons = _droppableItemManager->SpawnItem(ChestPosition(), 1, settings, false);
            const Vector3 target = slotObject->transform().position() + Vector3{0.0f, 15.0f, 0.0f};
            _droppableItemManager->CompleteItem(icons, target, {}, {}, landed, 2.2f, false);
        } else {
            // Without an effect manager or a slot object nothing will fly, so the item is revealed
            // at once; otherwise it would stay transparent.
            landed();
        }
        co_await platform::routines::WaitForSeconds(0.1f);
        // The window may have been destroyed during the wait. This test must stay directly after
        // it, before the loop reads _rewards again.
        if (self.Get() == nullptr) co_return;
    }
    // The handle is dropped before the callback, so that a later StopItemRoutine does not act on a
    // routine that has finished.
    _itemRoutine = {};
    if (then) then();
}

// The order is: mark this kind of chest as taken, grant the rewards, close the event, raise the
// chest counter, report, signal, save. The save comes last so that it includes all the changes
// before it. Without a profile the rewards are still granted, but the marks and counters are
// skipped.
void ChestWindow::ClaimChest() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
    switch (_params.WindowType) {
        case ChestWindowType::Level:
            // The profile stores the level at which the next level chest becomes available, worked
            // out from the current level.
            if (profile != nullptr && _chestManager != nullptr) {
                profile->SetLevelOpenChest(_chestManager->GetLevelChestNextAvailableLevel(level));
            }
            break;
        case ChestWindowType::Advertisement:
            if (profile != nullptr) {
                // An ad chest records both when and at which level it was opened; the time is 0 if
                // there is no network time manager.
                profile->SetLastTimeAdChestOpened(_networkTimeManager != nullptr ? _networkTimeManager->GetTotalSeconds()
                                                                                 : 0.0);
                profile->SetLastLevelAdChestOpened(level);
            }
            break;
        case ChestWindowType::Challenge:
            // Taking the challenge chest uses up the collected points, so collecting starts again
            // from 0.
            if (profile != nullptr) profile->SetCurrentChallengePoint(0);
            break;
        case ChestWindowType::Promo:
            if (_crossPromoManager != nullptr) _crossPromoManager->ClaimReward();
            break;
        case ChestWindowType::Event: break;
    }
    GrantRewards();
    if (IsEventChest() && _eventManager != nullptr) {
        if (const auto* event = dynamic_cast<const ChestWindowEventParams*>(_params.AdditionalParams.get())) {
            _eventManager->CloseEvent(event->EventId);
        }
    }
    if (profile != nullptr) {
        if (_params.WindowType == ChestWindowType::Level) profile->IncreaseCurrentLevelChestNumber();
        if (_params.WindowType == ChestWindowType::Advertisement) profile->IncreaseCurrentAdChestNumber();
    }
    if (_gameAnalyticsGroup != nullptr && _chestManager != nullptr) {
        const analytics::AnalyticsItemMap items = _chestManager->ConvertIntoAnalyticItems(_rewards);
        switch (_params.WindowType) {
            case ChestWindowType::Level: _gameAnalyticsGroup->LevelChestRewardReceived(items); break;
            case ChestWindowType::Advertisement: _gameAnalyticsGroup->AdChestRewardReceived(items); break;
            case ChestWindowType::Challenge: _gameAnalyticsGroup->ChallengeChestRewardReceived(items); break;
            case ChestWindowType::Promo: _gameAnalyticsGroup->PromoChestRewardReceived(items); break;
            case ChestWindowType::Event: {
                const auto* event = dynamic_cast<const ChestWindowEventParams*>(_params.AdditionalParams.get());
                _gameAnalyticsGroup->EventChestRewardReceived(
                    items, 0, event != nullptr ? event->EventId : std::string(),
                    event != nullptr ? core::EnumToString(event->EventType)
                                     : std::string());
                break;
            }
        }
    }
    _signalBus->TryFire(meta::ChestOpenSignal{ChestTypeOf(_params.WindowType)});
    // The claim and its bookkeeping reach the device together.
    if (_saveManager != nullptr) _saveManager->Save(true);
}

// Pairs rewards with slots by index and stops at the end of the shorter list or at the first
// hidden slot. FillSlots activates slots from the front, so a hidden one means that no shown
// reward follows. The slot's position is where the icons start to fly.
void ChestWindow::GrantRewards() {
    for (std::size_t i = 0; i < _itemSlotSettings.size() && i < _rewards.size(); ++i) {
        SceneObject* slot = _itemSlotSettings[i].Slot.Get();
        if (slot == nullptr || !slot->activeSelf()) break;
        GrantItem(_rewards[i], slot->transform().position());
    }
}

// Purely visual; the amounts are granted by the caller. A count of zero or less, or a missing
// effect manager, means no flight. The number is written on the icon just for timed items, as a
// duration in seconds.
void ChestWindow::FlyIcons(const Vector3& from, int count, const std::string& icon, bool showTime, float seconds,
                           int target) {
    if (_droppableItemManager == nullptr || count <= 0) return;
    fx::FXDroppableItem::Settings settings;
    settings.Icon.name = icon;
    settings.ShowCount = showTime;
    if (showTime) {
        settings.Count = seconds;
        settings.CountFormat = Format::Time;
    }
    auto icons = _droppableItemManager->SpawnItem(from, count, settings, false);
    _droppableItemManager->CompleteItem(icons, static_cast<fx::UIDisplayElementType>(target));
}

// Grants one reward through the manager that owns it and sends icons to the matching counter.
// Cases that end in break share the flying sound after the switch; medals and unknown types return
// early and so make no sound.
void ChestWindow::GrantItem(const meta::ChestSetItem& item, const Vector3& from) {
    const int icons = std::min(item.Count, kMaxFlyingIcons);
    const int mainMenu = static_cast<int>(fx::UIDisplayElementType::MainMenu);
    const int coinCounter = static_cast<int>(fx::UIDisplayElementType::CoinCounter);
    const int lifeCounter = static_cast<int>(fx::UIDisplayElementType::LifeCounter);
    core::BoosterType booster{};
    core::BonusType bonus{};
    switch (item.ItemType) {
        case ChestSetItemType::Coin:
            _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::CoinRewardReceived,
                                                             item.Count, {}});
            if (_coinManager != nullptr) _coinManager->Increase(item.Count, true);
            FlyIcons(from, icons, _coinManager != nullptr ? _coinManager->CoinIcon() : std::string(), false, 0,
                     coinCounter);
            break;
        case ChestSetItemType::LifeRestore: {
            // Count is a number of packs here, each worth the energy of one game; RestoreLives
            // decides how many are used now and how many are stored.
            int restored = 0;
            if (_energyManager != nullptr) RestoreLives(item.Count, restored);
            FlyIcons(from, icons, RewardIcon(item.ItemType), false, 0, lifeCounter);
            break;
        }
        case ChestSetItemType::LifeIncreaseMax: {
            if (_energyManager == nullptr) break;
            const int missing = _energyManager->GetMaximumEnergy() - _energyManager->GetCurrentEnergy();
            const int count = std::max(missing, _energyManager->GetMaximumEnergy());
            _energyManager->IncreaseMaximumEnergy();
            FlyIcons(from, std::min(count, kMaxFlyingIcons), RewardIcon(item.ItemType), false, 0, lifeCounter);
            break;
        }
        case ChestSetItemType::LifeInfinity:
            // Minutes are divided by 60 for the manager and multiplied by 60 for the icon's
            // countdown: a Count of 90 grants 1.5 and shows 5400 seconds. Timed boosters below use
            // the same two conversions.
            if (_energyManager != nullptr) _energyManager->AddInfinityEnergy(static_cast<float>(item.Count) / 60.0f);
            FlyIcons(from, 1, RewardIcon(item.ItemType), true, static_cast<float>(item.Count) * 60.0f, lifeCounter);
            break;
        case ChestSetItemType::Medal:
            // Medals live in the menu's leaderboard manager, so outside the menu they cannot be
            // granted; the loss is logged with its amount.
            if (_leaderboardManager == nullptr) {
                core::LogSystem::Error(std::string("[ChestWindow] no leaderboard manager, medals not granted: ") + std::to_string(item.Count));
                return;
            }
            _leaderboardManager->AddMedal(item.Count);
            _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::MedalCountIncreased, 1, {}});
            return;
        default:
            // The type may be a booster, a timed booster or a bonus, and each conversion reports
            // whether it applies. With the owning manager missing, nothing is granted and no icons
            // fly.
            if (core::EnumExtensions::GetBoosterType(item.ItemType, booster)) {
                if (_boosterManager != nullptr) {
                    _boosterManager->IncreaseBoosterCount(booster, item.Count);
                    FlyIcons(from, icons, _boosterManager->GetMarketIcon(booster), false, 0, mainMenu);
                }
            } else if (core::EnumExtensions::GetBoosterInfinityType(item.ItemType, booster)) {
                if (_boosterManager != nullptr) {
                    _boosterManager->IncreaseBoosterInfinityTime(booster, static_cast<float>(item.Count) / 60.0f);
                    FlyIcons(from, 1, _boosterManager->GetMarketIcon(booster), true,
                             static_cast<float>(item.Count) * 60.0f, mainMenu);
                }
            } else if (core::EnumExtensions::GetBonusType(item.ItemType, bonus)) {
                if (_bonusManager != nullptr) {
                    _bonusManager->IncreaseBonusCount(bonus, item.Count);
                    FlyIcons(from, icons, _bonusManager->GetMarketIcon(bonus), false, 0, mainMenu);
                }
            } else {
                core::LogSystem::Error(std::string("[ChestWindow] Unknown ChestSetItemType ") + core::EnumToString(item.ItemType) + ", skip animations");
                return;
            }
            break;
    }
    _signalBus->TryFire(fx::UIAudioPlaySignal{Clip::MenuGemFlying});
}

// Fills the lives with as many packs as needed and sends the others to storage. The caller must
// have checked _energyManager, which is used here without a test.
void ChestWindow::RestoreLives(int packs, int& restored) {
    const int perGame = _energyManager->EnergyPerGame();
    restored = 0;
    // With full lives no pack is used now; all of them go to storage.
    if (_energyManager->IsFull()) {
        PushLifePacks(packs);
        return;
    }
    // The division below rounds up, so a partly needed pack is used whole. With 5 lives at most, 2
    // left, 2 per game and 4 packs: missing is 3, (3 + 2 - 1) / 2 is 2, so 2 packs are used and
    // RestoreEnergy gets 4.
    const int missing = _energyManager->GetMaximumEnergy() - _energyManager->GetCurrentEnergy();
    // A game that costs no lives fills nothing: every pack is stored.
    const int used = perGame > 0 ? std::min(packs, (missing + perGame - 1) / perGame) : 0;
    if (used > 0) _energyManager->RestoreEnergy(used * perGame);
    restored = used;
    int left = packs - used;
    const int stillMissing = _energyManager->GetMaximumEnergy() - _energyManager->GetCurrentEnergy();
    if (perGame > 0 && stillMissing <= perGame / 2) ++left;
    PushLifePacks(left);
}

// Sends one signal per pack, each with a new id and the energy of one game, so 3 packs become 3
// separate storage entries to push. The source records which kind of chest they came from. Zero
// packs send nothing.
void ChestWindow::PushLifePacks(int packs) {
    using Source = meta::EnergyStorage::ESourceType;
    Source source = Source::LevelChest;
    switch (_params.WindowType) {
        case ChestWindowType::Level: source = Source::LevelChest; break;
        case ChestWindowType::Advertisement: source = Source::AdChest; break;
        case ChestWindowType::Challenge: source = Source::ChallengeChest; break;
        case ChestWindowType::Event: source = Source::EventChest; break;
        case ChestWindowType::Promo: source = Source::PromoChest; break;
    }
    const int perGame = _energyManager->EnergyPerGame();
    for (int i = 0; i < packs; ++i) {
        _signalBus->TryFire(meta::PushEnergyToStorageSignal{meta::NewEnergyStorageGuid(), source, {}, perGame});
    }
}

// The routine is stopped because nobody sees the slots any more. The time on screen is reported
// under the kind in _params, so those must still describe the chest that was just hidden.
void ChestWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    StopItemRoutine();
    if (_gameAnalyticsGroup != nullptr) {
        _gameAnalyticsGroup->ScreenSpentTime(ScreenTypeOf(_params.WindowType), ScreenSpentSeconds());
    }
}

// Looks the leaderboard up again, because the manager found earlier belongs to a menu scene that
// may have been replaced.
void ChestWindow::OnSceneLoaded() {
    BaseWindow::OnSceneLoaded();
    LookUpLeaderboard(FindMenuSceneContext() != nullptr);
}

// Outside the menu the pointer is cleared, since it came from the menu scene's container and must
// not be used after that scene is gone. In the menu it is resolved from the scene context; a
// missing context, container or binding leaves it null, which the users of the pointer check.
void ChestWindow::LookUpLeaderboard(bool inMenu) {
    if (!inMenu) {
        _leaderboardManager = nullptr;
        return;
    }
    if (_windowManager == nullptr || !_windowManager->IsRegistered(*this)) return;
    SceneObject* contextObject = FindMenuSceneContext();
    auto* context = contextObject != nullptr ? contextObject->GetComponent<platform::di::SceneContext>() : nullptr;
    platform::di::DiContainer* container = context != nullptr ? context->Container() : nullptr;
    _leaderboardManager = container != nullptr ? container->TryResolve<online::LeaderboardManager>() : nullptr;
}

// Works on a copy, from which each entry's SkeletonAsset is taken out before the base class reads
// the rest.
void ChestWindow::ReadFields(const nlohmann::json& fields) {
    // The skeleton data of each entry is a document of its own, read apart from the described fields.
    nlohmann::json described = fields;
    std::vector<std::shared_ptr<platform::anim::SkeletonDataAsset>> assets;
    if (auto it = described.find("_chestAnimationSettings"); it != described.end() && it->is_array()) {
        for (nlohmann::json& entry : *it) {
            std::shared_ptr<platform::anim::SkeletonDataAsset> asset;
            if (entry.is_object()) {
                if (auto data = entry.find("SkeletonAsset"); data != entry.end()) {
                    if (!data->is_null()) asset = platform::anim::SkeletonDataAsset::FromData(
                                                   platform::anim::SkeletonData::FromJson(*data));
                    entry.erase(data);
                }
            }
            // A null is stored for an entry without an asset, to keep the indexes aligned: entries
            // with, without and with an asset give {a, null, c}.
            assets.push_back(std::move(asset));
        }
    }
    BaseWindow::ReadFields(described);
    // Must follow the base call, which reads the entries that the assets are attached to. The
    // double bound covers lists of different length.
    for (std::size_t i = 0; i < assets.size() && i < _chestAnimationSettings.size(); ++i) {
        _chestAnimationSettings[i].SkeletonAsset = assets[i];
    }
}

void ChestWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_continueButton", _continueButton);
    fields.Field("_chestSkeletonGraphic", _chestSkeletonGraphic);
    fields.Field("_itemSlotSettings", _itemSlotSettings);
    fields.Field("_chestAnimationSettings", _chestAnimationSettings);
}

}  // namespace ui
