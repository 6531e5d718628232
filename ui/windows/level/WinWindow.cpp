/*
 * Runs the screen shown after a won level as a chain of timed stages; _currentAnimationStep
 * decides what a tap on Continue does. Showing it resets the stars and picks a layout from the
 * level type. Rewards are then granted, leftover time and resources fill the stars, full stars fly
 * into a chest whose count is kept in the profile, and a full chest throws out its rewards to be
 * claimed. The Strike5 layout goes from its rewards straight to closing. Coroutines run on the
 * shared AsyncManager, so CleanUp stops the stored ones, and late callbacks test Life() first.
 */
#include "ui/windows/level/WinWindow.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/EnumInfo.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/win/FXWin.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageGuid.h"
#include "meta/economy/ICoinManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/IEventLevelHandler.h"
#include "meta/rewards/IEventManager.h"
#include "meta/store/AdSignal.h"
#include "platform/anim/SkeletonGraphic.h"
#include "online/backend/INetworkManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/hud/panels/ServicePanel.h"
#include "ui/menu/events/EventWheel.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/AdFailure.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/level/StarChestCountChangedSignal.h"
#include "ui/windows/level/LevelEventItems.h"
#include "ui/windows/base/RefActive.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace ui {

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using platform::routines::NextFrame;
using platform::routines::WaitForSeconds;
using platform::routines::WaitWhile;
using Clip = fx::AudioUIHandler::EUIAudioClip;

// An unset reference is skipped here and in SetText, so callers pass designer fields without
// testing them first.
void SetAlpha(const platform::engine::ObjectRef<platform::ui::CanvasGroup>& ref, float alpha) {
    if (auto* group = ref.Get()) group->SetAlpha(alpha);
}
void SetText(const platform::engine::ObjectRef<platform::ui::Text>& ref, const std::string& text) {
    if (auto* label = ref.Get()) label->SetText(text);
}

// Replaces "{0}", "{1}" and so on with the value of that index, wherever the key occurs. With the
// values "4" and "6", "Max items = {0}, current rewards = {1}" becomes "Max items = 4, current
// rewards = 6". A key with no value stays in the text.
std::string Format(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted value. Starting again from the front would never
        // end for a value that contains its own key.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + values[i].size())) {
            text.replace(at, key.size(), values[i]);
        }
    }
    return text;
}

// Rewards counted in pieces and written as "x3". IsTimeType holds those whose Count is a number of
// minutes, and a type in neither list, such as Coin, is written as "+3". SlotText and IconSettings
// both rely on this split, so a new reward type has to be placed here to read the same in both.
bool IsCountType(core::ChestSetItemType type) {
    using T = core::ChestSetItemType;
    switch (type) {
        case T::AccelerationBooster: case T::FireworksStrikeBonus: case T::QuickResourcesBonus:
        case T::ProductionVanBooster: case T::FireworksStrikeBooster: case T::SuperWorkerBooster:
        case T::QuickResourcesBooster: case T::AccelerationBonus: case T::SuperWorkerBonus: return true;
        default: return false;
    }
}
bool IsTimeType(core::ChestSetItemType type) {
    using T = core::ChestSetItemType;
    switch (type) {
        case T::LifeInfinity: case T::AccelerationBoosterInfinity: case T::ProductionVanBoosterInfinity:
        case T::SuperWorkerBoosterInfinity: case T::QuickResourcesBoosterInfinity:
        case T::FireworksStrikeBoosterInfinity: return true;
        default: return false;
    }
}

// Without a localization system a timed reward falls through to the last line and shows its plain
// number of minutes with a plus sign.
std::string SlotText(const ChestSetItem& item, const core::ILocalizationSystem* localization) {
    if (IsCountType(item.Type)) return "x" + std::to_string(item.Count);
    if (IsTimeType(item.Type) && localization != nullptr) {
        return core::FormatHelper::FormatGenericCountDown(
            *localization, std::chrono::duration_cast<core::TimeSpan>(std::chrono::minutes(item.Count)));
    }
    return "+" + std::to_string(item.Count);
}

// Builds the flying icon's counterpart of SlotText: the same three styles, chosen by the same two
// tests, but as a number and a format instead of finished text.
fx::FXDroppableItem::Settings IconSettings(const ChestSetItem& item, std::string icon) {
    fx::FXDroppableItem::Settings settings;
    settings.Icon.name = std::move(icon);
    settings.ShowCount = true;
    using Format = fx::FXDroppableItem::FXDroppableItemCountFormat;
    if (IsCountType(item.Type)) {
        settings.Count = static_cast<float>(item.Count);
        settings.CountFormat = Format::XCount;
    } else if (IsTimeType(item.Type)) {
        // Count is in minutes while the Time format is given seconds here, so 30 minutes are
        // passed as 1800.
        settings.Count = static_cast<float>(item.Count) * 60.0f;
        settings.CountFormat = Format::Time;
    } else {
        settings.Count = static_cast<float>(item.Count);
        settings.CountFormat = Format::PlusCount;
    }
    return settings;
}

platform::engine::Transform* TransformOf(const platform::engine::ObjectRef<SceneObject>& ref) {
    SceneObject* object = ref.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

}  // namespace

// ---- star records ----

float WinWindow::StarDescription::VolumeProgress() const {
    // A star without capacity counts as complete, which also avoids dividing by zero. Otherwise
    // this is the filled share: volume 3 of 4 gives 0.75.
    if (_maxVolume <= 0) return 1.0f;
    return static_cast<float>(_currentVolume) / static_cast<float>(_maxVolume);
}

// Reads the bar as it is drawn now, not the stored volume, so during a fill animation this stays
// false although the volume may already be at its maximum. A missing bar is never full.
bool WinWindow::StarDescription::IsProgressFull() const {
    const UIProgressBar* bar = ProgressBar.Get();
    return bar != nullptr && bar->Progress() == 1.0f;
}

bool WinWindow::StarDescription::IsValid() const {
    return RectTransform.Get() != nullptr && LightImage.Get() != nullptr && ProgressBar.Get() != nullptr;
}

// Sets the volume together with the capacity and moves the bar at once. OnShowBegin uses it to
// start each star at zero. The current value is stored as given, without the clamp of the
// one-argument overload.
void WinWindow::StarDescription::SetVolume(int current, int max) {
    _currentVolume = current;
    _maxVolume = max;
    SetProgress(VolumeProgress());
}

// Changes only the stored volume, held between 0 and the capacity; the bar stays where it is so
// that LinearFillStar can animate it up to the new value. The inner max keeps the upper bound from
// dropping below the lower one, which std::clamp does not allow.
void WinWindow::StarDescription::SetVolume(int current) {
    _currentVolume = std::clamp(current, 0, std::max(_maxVolume, 0));
}

// Undoes what an earlier showing left on the star: the light becomes transparent again and the
// scale, shrunk by the flight to the chest, returns to 1. The position is not touched here.
void WinWindow::StarDescription::Reset() {
    if (auto* light = LightImage.Get()) {
        light->gameObject().SetActive(true);
        light->SetColor({1, 1, 1, 0});
    }
    if (SceneObject* rect = RectTransform.Get()) rect->transform().SetLocalScale({1, 1, 1});
}

void WinWindow::StarDescription::SetProgress(float progress) {
    if (auto* bar = ProgressBar.Get()) bar->SetProgress(progress);
}

void WinWindow::StarDescription::Punch() {
    SceneObject* rect = RectTransform.Get();
    // One punch at a time: effects can report many arrivals in quick succession, and a punch
    // started during another would take the already enlarged scale as its base. A full bar is left
    // alone too, because LinearFillStar then runs its own scaling.
    if (rect == nullptr || IsProgressFull() || platform::tween::IsTweening(&rect->transform())) return;
    platform::tween::DOPunchScale(rect->transform(), {0.025f, 0.025f, 0.025f}, 0.25f, 10, 1.0f);
}

// Fills the bar to end over time seconds, then starts the closing pulse. The coroutine returns as
// soon as the pulse has been started, so a caller awaiting it waits for the fill alone;
// IsAnimationProcess stays true until the pulse is over, 2 seconds later with a light (0.8 + 0.8 +
// 0.4). CollectStars uses this to begin the next star while the last one still pulses.
platform::routines::Routine WinWindow::StarDescription::LinearFillStar(float end, float time, bool punchOnUpdate) {
    IsAnimationProcess = true;
    UIProgressBar* bar = ProgressBar.Get();
    // A bar already at or past the target skips the tween and goes directly to the pulse.
    if (bar != nullptr && bar->Progress() < end && bar->ForegroundImage() != nullptr) {
        IsFillProcess = true;
        fillSequence = platform::tween::Tween::Sequence();
        fillSequence.SetTarget(this);
        fillSequence.Append(platform::tween::DOFillAmount(*bar->ForegroundImage(), end, time));
        if (punchOnUpdate) fillSequence.OnUpdate([this] { Punch(); });
        // Clearing this flag is what ends the waiting loop below. Skip clears it as well, so the
        // coroutine goes on after a skip even if this callback does not run.
        fillSequence.OnComplete([this] { IsFillProcess = false; });
        while (IsFillProcess) co_await NextFrame{};
    }
    // Makes the end value exact after a finished or skipped fill. The max keeps a bar that already
    // stands higher from being pulled back.
    if (bar != nullptr) bar->SetProgress(std::max(bar->Progress(), end));
    SceneObject* rect = RectTransform.Get();
    if (rect == nullptr) {
        IsAnimationProcess = false;
        co_return;
    }
    // A punch may still be running on this transform. It has to be stopped before the scale is set
    // to 1, or it would go on writing its own scale while the pulse plays.
    platform::tween::Kill(&rect->transform());
    rect->transform().SetLocalScale({1, 1, 1});
    animSequence = platform::tween::Tween::Sequence();
    animSequence.SetTarget(this);
    animSequence.Append(platform::tween::DOScale(rect->transform(), 1.2f, 0.8f));
    animSequence.Append(platform::tween::DOScale(rect->transform(), 1.0f, 0.8f));
    if (auto* light = LightImage.Get()) animSequence.Append(platform::tween::DOFade(*light, 1.0f, 0.4f));
    // The light is captured as a reference object and looked up again on completion, since the
    // image can be gone by the time the pulse ends.
    platform::engine::ObjectRef<platform::ui::Image> lightRef = LightImage;
    animSequence.OnComplete([this, lightRef] {
        if (auto* light = lightRef.Get()) {
            platform::tween::Sequence glow = platform::tween::Tween::Sequence();
            glow.SetTarget(this);
            glow.Append(platform::tween::DOFade(*light, 0.5f, 0.8f));
            glow.Append(platform::tween::DOFade(*light, 1.0f, 0.8f));
            // Loops without end between half and full brightness. The sequence has the star as its
            // target, which is how CleanUp can kill it.
            glow.SetLoops(-1);
        }
        // Cleared with or without a light; WaitWhile in CollectStars and the loop in GiveAllStars
        // depend on it to move on.
        IsAnimationProcess = false;
    });
    co_return;
}

// Ends both sequences early and then clears both flags itself, so waiting coroutines are released
// even when no sequence is active. A fill coroutine that was waiting resumes afterwards, raises
// the bar to its end value and still plays its pulse, but that pulse no longer holds up the stage.
void WinWindow::StarDescription::Skip() {
    if (fillSequence.IsActive()) fillSequence.Complete(true);
    if (animSequence.IsActive()) animSequence.Complete(true);
    IsFillProcess = false;
    IsAnimationProcess = false;
    if (SceneObject* rect = RectTransform.Get()) {
        platform::tween::Kill(&rect->transform());
        rect->transform().SetLocalScale({1, 1, 1});
    }
}

bool WinWindow::ItemSlotSettings::IsValid() const {
    return Slot.Get() != nullptr && CanvasGroup.Get() != nullptr && Icon.Get() != nullptr && Text.Get() != nullptr;
}

// A null list is invalid, while an empty list of stars passes, because all_of is true for an empty
// range. IsItemSlotSettingsValid differs on purpose of use: it also turns down an empty list, so
// at least one complete slot is needed there.
bool WinWindow::IsStarDescriptionsValid(const std::vector<StarDescription>* stars) {
    if (stars == nullptr) return false;
    return std::all_of(stars->begin(), stars->end(), [](const StarDescription& star) { return star.IsValid(); });
}

bool WinWindow::IsItemSlotSettingsValid(const std::vector<ItemSlotSettings>* slots) {
    if (slots == nullptr || slots->empty()) return false;
    return std::all_of(slots->begin(), slots->end(), [](const ItemSlotSettings& slot) { return slot.IsValid(); });
}

void DescribeFields(platform::engine::FieldVisitor& fields, WinWindow::StarDescription& star) {
    fields.Field("RectTransform", star.RectTransform);
    fields.Field("LightImage", star.LightImage);
    fields.Field("ProgressBar", star.ProgressBar);
}

void DescribeFields(platform::engine::FieldVisitor& fields, WinWindow::ItemSlotSettings& slot) {
    fields.Field("Slot", slot.Slot);
    fields.Field("CanvasGroup", slot.CanvasGroup);
    fields.Field("Icon", slot.Icon);
    fields.Field("Text", slot.Text);
}

void WinWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_stars", _stars);
    fields.Field("_itemSlotSettings", _itemSlotSettings);
    fields.Field("_headerCanvasGroup", _headerCanvasGroup);
    fields.Field("_topCanvasGroup", _topCanvasGroup);
    fields.Field("_midCanvasGroup", _midCanvasGroup);
    fields.Field("_bottomCanvasGroup", _bottomCanvasGroup);
    fields.Field("_coinsCanvasGroup", _coinsCanvasGroup);
    fields.Field("_coinsMultiplierValue", _coinsMultiplierValue);
    fields.Field("_coinsIconImage", _coinsIconImage);
    fields.Field("_coinsValue", _coinsValue);
    fields.Field("_winChestRectTransform", _winChestRectTransform);
    fields.Field("_winChestAnimation", _winChestAnimation);
    fields.Field("_winChestIdleAnimationName", _winChestIdleAnimationName);
    fields.Field("_winChestOpenAnimationName", _winChestOpenAnimationName);
    fields.Field("_winChestProgressBar", _winChestProgressBar);
    fields.Field("_winChestProgressBarCanvasGroup", _winChestProgressBarCanvasGroup);
    fields.Field("_winChestItemsCount", _winChestItemsCount);
    fields.Field("_winChestStarTargetPoint", _winChestStarTargetPoint);
    fields.Field("_continueButton", _continueButton);
    fields.Field("_continueButtonCanvasGroup", _continueButtonCanvasGroup);
    fields.Field("_doubleCoinsButton", _doubleCoinsButton);
    fields.Field("_chestItemSlots", _chestItemSlots);
    fields.Field("_strike5EventWheel", _strike5EventWheel);
    fields.Field("_strike5EventWheelCanvasGroup", _strike5EventWheelCanvasGroup);
    fields.Field("_challengeEventWheel", _challengeEventWheel);
    fields.Field("_challengeEventWheelCanvasGroup", _challengeEventWheelCanvasGroup);
    fields.Field("_collectEventTransform", _collectEventTransform);
    fields.Field("_collectEventItemIconImage", _collectEventItemIconImage);
    fields.Field("_collectEventItemCount", _collectEventItemCount);
    fields.Field("_rateLikeButton", _rateLikeButton);
    fields.Field("_rateDislikeButton", _rateDislikeButton);
    fields.Field("_rateLevelCanvasGroup", _rateLevelCanvasGroup);
}

// ---- the window ----

void WinWindow::Construct(GameWindowManager& gameWindowManager, app::AsyncManager& asyncManager, IGameFlow& gameFlow,
                          UIGameCanvas* gameCanvas, meta::ICoinManager* coinManager, level::GoalManager* goalManager,
                          IWinStarChest* winStarChest, meta::IEnergyManager* energyManager, IRewardedAds* rewardedAds,
                          meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager,
                          online::IRemoteSettingsManager* remoteSettingsManager, level::TimeManager* timeManager,
                          level::ResourceManager* resourceManager, fx::FXDroppableItemManager* droppableItemManager,
                          fx::FXWin* fxWin, online::INetworkManager* networkManager,
                          analytics::AnalyticsLevelContext* analyticsLevelContext, meta::IEventManager* eventManager,
                          meta::IEventLevelHandler* eventLevelHandler, IUIIconLocator* iconLocator,
                          analytics::AnalyticsGlobalContext* analyticsGlobalContext) {
    // The three references are required. The services given as pointers may be null, and the
    // methods below test them before calling through them, so a missing service drops its part of
    // the window and leaves the rest working.
    _gameWindowManager = &gameWindowManager;
    _asyncManager = &asyncManager;
    _gameFlow = &gameFlow;
    _gameCanvas = gameCanvas;
    _coinManager = coinManager;
    _goalManager = goalManager;
    _winStarChest = winStarChest;
    _energyManager = energyManager;
    _rewardedAds = rewardedAds;
    _bonusManager = bonusManager;
    _boosterManager = boosterManager;
    _remoteSettingsManager = remoteSettingsManager;
    _timeManager = timeManager;
    _resourceManager = resourceManager;
    _droppableItemManager = droppableItemManager;
    _fxWin = fxWin;
    _networkManager = networkManager;
    _analyticsLevelContext = analyticsLevelContext;
    _eventManager = eventManager;
    _eventLevelHandler = eventLevelHandler;
    _iconLocator = iconLocator;
    _analyticsGlobalContext = analyticsGlobalContext;
    gameWindowManager.RegisterWindow(*this);
    // Remembered before any layout is applied, because the Strike5 layout moves this block to y =
    // 0. OnHideComplete puts it back to this position.
    if (auto* mid = _midCanvasGroup.Get()) _midLayoutDefaultLocalPosition = mid->transform().localPosition();
}

// Asks the save manager anew on each call, so the window keeps no storage pointer of its own. The
// result can be null, and callers then fall back to defaults or leave out the write.
save::ISaveStorage* WinWindow::Profile() const {
    return _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
}

// A missing object yields a default Vector3, so effects still get a position to fly from or to.
Vector3 WinWindow::WorldPosition(const SceneObject* object) const {
    return object != nullptr ? object->transform().position() : Vector3{};
}

// The number must be the value of a Clip enumerator, since it is cast back without a check.
void WinWindow::PlaySound(int clip) {
    if (_signalBus == nullptr) return;
    fx::UIAudioPlaySignal signal;
    signal.AudioClip = static_cast<Clip>(clip);
    _signalBus->TryFire(signal);
}

// Starts a named animation on track 0 of the chest. The result is null when the chest, its data,
// its state or the animation itself is missing, and CollectWinChest then goes on without waiting
// for the chest to open. A non-null entry is compared with the track's current entry there.
platform::anim::TrackEntry* WinWindow::PlayChestAnimation(const std::string& name, bool loop) {
    platform::anim::SkeletonGraphic* chest = _winChestAnimation.Get();
    if (chest == nullptr || chest->skeletonDataAsset() == nullptr) return nullptr;
    // A chest hidden until now has not been built yet.
    if (!chest->valid()) chest->Initialize(false);
    if (chest->animationState() == nullptr ||
        chest->skeletonDataAsset()->GetSkeletonData().FindAnimation(name) == nullptr) {
        return nullptr;
    }
    return &chest->animationState()->SetAnimation(0, name, loop);
}

void WinWindow::Initialize() {
    BaseWindow::Initialize();
    SetWindowState(WindowState::Default);
    // The returned tokens are kept in _clicks until Dispose clears the list. A button missing from
    // the prefab is passed over.
    if (auto* button = _continueButton.Get()) _clicks.push_back(button->onClick().Add([this] { OnContinueClick(); }));
    if (auto* button = _doubleCoinsButton.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnDoubleCoinsClick(); }));
    }
    if (auto* button = _rateLikeButton.Get()) _clicks.push_back(button->onClick().Add([this] { OnRateButtonClick(true); }));
    if (auto* button = _rateDislikeButton.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnRateButtonClick(false); }));
    }
    save::ISaveStorage* profile = Profile();
    // The serial number selects the reward set, and ClaimWinChest raises it after each claimed
    // chest. The set is read here and not on each showing, so one initialized window works with
    // one set. Without a profile serial number 0 is used.
    if (_winStarChest != nullptr) {
        _winChestRewards = _winStarChest->GetStarChest(profile != nullptr ? profile->GetWinStarChestSerialNumber() : 0);
        _winChestMaxItemsCount = _winStarChest->GetWinStarChestCapacity();
    }
    // From here on the member is the working count. CollectWinChest raises it star by star and
    // ClaimWinChest sets it to zero, and both write the change back to the profile.
    _winChestCurrentItemsCount = profile != nullptr ? profile->GetWinStarChestItemsCount() : 0;
    SetChestItems(_winChestRewards);
}

void WinWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    // Comes last in the teardown: routines on the shared runner would otherwise go on using this
    // window after it has been disposed.
    CleanUp();
}

// Prepares icons and labels for the chest's rewards long before the chest opens. With 4 slots and
// 6 rewards the first 4 are shown, one error is logged and the loop ends. This limits only the
// display, as ClaimRewards works from the full list.
void WinWindow::SetChestItems(const std::vector<ChestSetItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= _itemSlotSettings.size()) {
            if (_logSystem != nullptr) {
                _logSystem->LogError(Format("[WinWindow] No free item slots. Max items = {0}, current rewards = {1}",
                                            {std::to_string(_itemSlotSettings.size()), std::to_string(items.size())}));
            }
            break;
        }
        ItemSlotSettings& slot = _itemSlotSettings[i];
        if (auto* icon = slot.Icon.Get()) icon->SetSprite(GetRewardIcon(items[i].Type));
        SetText(slot.Text, SlotText(items[i], _localizationSystem));
    }
    // Runs over the slots and not the rewards, so that slots left over are switched off. Used
    // slots are active at alpha 0: they serve as landing places for the icons that CollectWinChest
    // flies in.
    for (std::size_t i = 0; i < _itemSlotSettings.size(); ++i) {
        const bool used = i < items.size();
        SetActive(_itemSlotSettings[i].Slot, used);
        SetAlpha(_itemSlotSettings[i].CanvasGroup, used ? 0.0f : 1.0f);
    }
    // The container stays off until CollectWinChest finds the chest full.
    SetActive(_chestItemSlots, false);
}

// Tries coins, lives, bonuses and boosters in that order. A limited booster and its infinite form
// share one icon. An empty string means that no icon could be found; for coins and lives that
// happens without a log entry, when their manager is missing.
std::string WinWindow::GetRewardIcon(core::ChestSetItemType type) const {
    using T = core::ChestSetItemType;
    if (type == T::Coin) return _coinManager != nullptr ? _coinManager->CoinStackIcon() : std::string();
    if (type == T::LifeRestore || type == T::LifeIncreaseMax || type == T::LifeInfinity) {
        return _energyManager != nullptr ? _energyManager->EnergyIcon() : std::string();
    }
    core::BonusType bonus{};
    if (core::EnumExtensions::GetBonusType(type, bonus) && _bonusManager != nullptr) {
        return _bonusManager->GetBriefingIcon(bonus);
    }
    core::BoosterType booster{};
    if ((core::EnumExtensions::GetBoosterType(type, booster) || core::EnumExtensions::GetBoosterInfinityType(type, booster)) &&
        _boosterManager != nullptr) {
        return _boosterManager->GetBriefingIcon(booster);
    }
    if (_logSystem != nullptr) {
        _logSystem->LogError(Format("[WinWindow] Reward icon for type {0} not found",
                                    {core::EnumToString(type)}));
    }
    return {};
}

// Applies one of three layouts. The shared groups are first brought back to full alpha, because
// ShowRateLayout may have faded them out during an earlier showing; without this the window could
// come up blank. Called from Initialize as well as on each showing, so it must not depend on the
// window's parameters.
void WinWindow::SetWindowState(WindowState state) {
    SetActive(_rateLevelCanvasGroup, false);
    SetAlpha(_rateLevelCanvasGroup, 0.0f);
    SetAlpha(_midCanvasGroup, 1.0f);
    SetActive(_midCanvasGroup, true);
    SetAlpha(_bottomCanvasGroup, 1.0f);
    SetActive(_bottomCanvasGroup, true);
    SetAlpha(_topCanvasGroup, 1.0f);
    // Coins are switched through the icon's parent object, so that whatever sits beside the icon
    // disappears with it.
    SceneObject* coinsBlock = nullptr;
    if (auto* icon = _coinsIconImage.Get()) coinsBlock = icon->gameObject().parent();
    switch (state) {
        case WindowState::Strike5:
            SetActive(_topCanvasGroup, false);
            if (auto* mid = _midCanvasGroup.Get()) {
                mid->transform().SetLocalPosition(
                    {_midLayoutDefaultLocalPosition.x, 0.0f, _midLayoutDefaultLocalPosition.z});
            }
            if (coinsBlock != nullptr) coinsBlock->SetActive(false);
            SetActive(_winChestRectTransform, false);
            SetActive(_strike5EventWheel, true);
            // Without a running event the wheel has nothing to show: the error is logged and the
            // wheel is hidden again, but the rest of the Strike5 layout stays in force.
            if (auto event = _eventManager != nullptr ? _eventManager->GetEventForType(meta::EEventType::StrikeFive)
                                                      : nullptr) {
                if (auto* wheel = _strike5EventWheel.Get()) {
                    // The wheel starts one step behind so that CollectStrike5Rewards can animate
                    // the last step. At level index 3 it is set to 2 and then advanced; at index 0
                    // it stays at 0, and no advance follows.
                    wheel->SetState(std::max(event->GetCurrentLevelIndex() - 1, 0), false);
                    wheel->SetCurrentEvent(event);
                }
            } else {
                if (_logSystem != nullptr) {
                    _logSystem->LogError("[WinWindow] State change request, but Strike5 is null, break");
                }
                SetActive(_strike5EventWheel, false);
            }
            SetActive(_challengeEventWheel, false);
            break;
        case WindowState::Challenge: {
            SetActive(_topCanvasGroup, true);
            if (coinsBlock != nullptr) coinsBlock->SetActive(false);
            SetActive(_winChestRectTransform, true);
            SetActive(_strike5EventWheel, false);
            SetActive(_challengeEventWheel, true);
            save::ISaveStorage* profile = Profile();
            const int point = profile != nullptr ? profile->GetCurrentChallengePoint() : 0;
            // One step behind the saved point, as with the Strike5 wheel: point 3 shows 2 until
            // CollectChallengeRewards advances it, and point 0 is kept from becoming -1.
            if (auto* wheel = _challengeEventWheel.Get()) wheel->SetState(std::max(point - 1, 0), false);
            break;
        }
        case WindowState::Default:
            SetActive(_topCanvasGroup, true);
            if (coinsBlock != nullptr) coinsBlock->SetActive(true);
            SetActive(_winChestRectTransform, true);
            SetActive(_strike5EventWheel, false);
            SetActive(_challengeEventWheel, false);
            ShowCollectEvent();
            break;
    }
    // Stored last; OnShowComplete and OnCollectRewardsComplete branch on it, so it decides both
    // which rewards are given and whether the stars and the chest take part.
    _currentState = state;
}

void WinWindow::ShowCollectEvent() {
    ShowLevelEventItems(_eventManager, _eventLevelHandler, _iconLocator, _collectEventTransform, _collectEventItemCount,
                        _collectEventItemIconImage);
}

void WinWindow::OnShowBegin(const std::vector<std::any>& args) {
    SetActive(_doubleCoinsButton, false);
    // The first argument must hold a WindowParams. An empty list or another type throws here,
    // before the base class begins the showing and before any state of the window changes apart
    // from the hidden button.
    const WindowParams params = std::any_cast<const WindowParams&>(args.at(0));
    BaseWindow::OnShowBegin(args);
    _currentAnimationStep = WindowAnimationStep::Show;
    _windowParams = params;
    _hasParams = true;
    // Both flags guard work that may be done once per showing: claiming the chest and emptying the
    // resource stock. They have to be cleared here, or a window shown again would refuse to do
    // either.
    _chestClaimStarted = false;
    _stockEmptied = false;
    save::ISaveStorage* profile = Profile();
    const save::ELevelType levelType = profile != nullptr ? profile->GetTypeLevel() : save::ELevelType::Current;
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        const int index = static_cast<int>(i);
        // The local chest settings give the capacity, and the remote settings receive it as their
        // fallback. With neither service the capacity is 0, and such a star is later passed over
        // when points are handed out.
        const int fallback =
            _winStarChest != nullptr ? _winStarChest->GetWinStarChestStarCapacity(params.CurrentLevel, index) : 0;
        const int capacity =
            _remoteSettingsManager != nullptr
                ? _remoteSettingsManager->GetWinChestStarCapacity(params.CurrentLevel, index, fallback, levelType)
                : fallback;
        _stars[i].SetVolume(0, capacity);
        _stars[i].Reset();
        SetActive(_stars[i].RectTransform, true);
    }
    if (auto* multiplier = _coinsMultiplierValue.Get()) {
        // The badge is hidden for Hard 0. Hard 2 shows "x3", as the label is always one above the
        // stored value. The parent is switched when there is one, so the badge's surroundings go
        // with the text.
        multiplier->gameObject().parent() != nullptr ? multiplier->gameObject().parent()->SetActive(params.Hard > 0)
                                                     : multiplier->gameObject().SetActive(params.Hard > 0);
        multiplier->SetText("x" + std::to_string(params.Hard + 1));
    }
    _currentCoinsValue = 0;
    SetText(_coinsValue, "0");
    // The layout is set before the chest animation is started, since SetWindowState is what turns
    // the chest on or off for this level type.
    SetWindowState(levelType == save::ELevelType::Random    ? WindowState::Challenge
                   : levelType == save::ELevelType::Strike5 ? WindowState::Strike5
                                                            : WindowState::Default);
    PlayChestAnimation(_winChestIdleAnimationName, true);
    SetText(_winChestItemsCount,
            std::to_string(_winChestCurrentItemsCount) + "/" + std::to_string(_winChestMaxItemsCount));
    if (auto* bar = _winChestProgressBar.Get()) {
        // The test for a positive capacity prevents a division by zero; a chest without capacity
        // shows an empty bar.
        bar->SetProgress(_winChestMaxItemsCount > 0 ? static_cast<float>(_winChestCurrentItemsCount) /
                                                          static_cast<float>(_winChestMaxItemsCount)
                                                    : 0.0f);
    }
    SetAlpha(_continueButtonCanvasGroup, 0.0f);
    if (_gameCanvas != nullptr) {
        _gameCanvas->ToggleBlur(true, true);
        if (auto* bonus = _gameCanvas->GetBonusPanel()) bonus->SetVisibility(false, true);
        if (auto* service = _gameCanvas->GetServicePanel()) service->SetVisibility(false, true);
    }
}

// Starts the reward stage that fits the layout. In the default layout the ad button is offered
// only from the callback of the coin counter, because OnDoubleCoinsClick works from
// _currentCoinsValue, which is not final until the counter has stopped.
void WinWindow::OnShowComplete() {
    BaseWindow::OnShowComplete();
    switch (_currentState) {
        case WindowState::Default:
            CollectCoinRewards(_windowParams.Reward, [this] { DoubleCoinsAdButton(); });
            break;
        case WindowState::Challenge: CollectChallengeRewards(); break;
        case WindowState::Strike5:
            CollectStrike5Rewards();
            DoubleCoinsAdButton();
            break;
    }
}

// Offers the button only with a reward above zero, a network and an ad that is ready for this
// level. It is made interactable again each time, as an earlier click may have switched that off.
void WinWindow::DoubleCoinsAdButton() {
    auto* button = _doubleCoinsButton.Get();
    if (button == nullptr) return;
    button->SetInteractable(true);
    button->gameObject().SetActive(_hasParams && _windowParams.Reward > 0 && _networkManager != nullptr &&
                                   _networkManager->IsNetworkAviability() && _rewardedAds != nullptr &&
                                   _rewardedAds->IsAdDoubleRewardReadyToShow(_windowParams.CurrentLevel));
}

// Grants the coins and then plays their flight. The coins are added before the animation starts,
// so leaving the window halfway costs the player nothing. When the flight ends, done starts the
// counter and the next stage.
void WinWindow::CollectCoinRewards(int coinsCount, std::function<void()> onComplete) {
    _currentAnimationStep = WindowAnimationStep::CollectLevelRewards;
    if (_coinManager != nullptr) _coinManager->Increase(coinsCount, true);
    if (_signalBus != nullptr) {
        _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::CoinRewardReceived, coinsCount, {}});
    }
    // The counter and the star stage start together: AnimateCoins returns at once, and onComplete
    // follows when the counter has reached its end.
    auto done = [this, onComplete, coinsCount] {
        AnimateCoins(coinsCount, 1.0f, onComplete);
        OnCollectRewardsComplete();
        _coinIcons.clear();
    };
    // One icon per coin up to the limit. A reward of zero or below gives no icons, so the next
    // lines go straight to done; otherwise nothing would ever land to start the following stage.
    const int n = std::clamp(coinsCount, 0, kMaxCoinIcons);
    if (n == 0 || _droppableItemManager == nullptr) {
        done();
        return;
    }
    Vector3 start{};
    // The coins start at the panel item of the level's first goal. The list is tested for being
    // empty, because front() on an empty one is undefined.
    if (_goalManager != nullptr && _gameCanvas != nullptr && _gameCanvas->GetGamePlayPanel() != nullptr &&
        !_goalManager->GetAllGoals().empty()) {
        start = _gameCanvas->GetGamePlayPanel()->GetItemPosition(_goalManager->GetAllGoals().front()->GetId());
    }
    fx::FXDroppableItem::Settings settings;
    if (_coinManager != nullptr) settings.Icon.name = _coinManager->CoinIcon();
    _coinIcons.clear();
    for (int i = 0; i < n; ++i) {
        for (fx::FXDroppableItem* icon : _droppableItemManager->SpawnItem(start, 1, settings, true)) {
            _coinIcons.push_back(icon);
        }
    }
    platform::engine::ObjectRef<platform::ui::CanvasGroup> coinsGroup = _coinsCanvasGroup;
    // The droppable manager keeps these callbacks for the length of the flight, which the window
    // may not survive. They hold a weak token and test it before done touches the window.
    std::weak_ptr<const void> life = Life();
    _droppableItemManager->CompleteItem(
        _coinIcons, WorldPosition(_coinsIconImage.Get() != nullptr ? &_coinsIconImage.Get()->gameObject() : nullptr), {},
        [coinsGroup](fx::FXDroppableItem*) {
            auto* group = coinsGroup.Get();
            // Icons land close together; those that arrive while the group is still being punched
            // add no second punch.
            if (group == nullptr || platform::tween::IsTweening(&group->transform())) return;
            platform::tween::DOPunchScale(group->transform(), {0.025f, 0.025f, 0.025f}, 0.25f, 10, 1.0f);
        },
        [life, done] {
            if (!life.expired()) done();
        },
        1.0f);
}

void WinWindow::CollectChallengeRewards() {
    _currentAnimationStep = WindowAnimationStep::CollectLevelRewards;
    if (save::ISaveStorage* profile = Profile()) {
        // The old point is tested before it is raised below, matching the layout, which showed the
        // wheel one step behind it. For point 0 there was no step to catch up, so the wheel does
        // not move.
        if (profile->GetCurrentChallengePoint() > 0) {
            if (auto* wheel = _challengeEventWheel.Get()) wheel->NextState(true);
        }
        profile->SetCurrentChallengePoint(profile->GetCurrentChallengePoint() + 1);
        profile->SetChallengeLevelGenerate(false);
        // Saved at once, so that the advanced point is recorded before the remaining stages play.
        if (_saveManager != nullptr) _saveManager->Save(false);
    }
    OnCollectRewardsComplete();
}

void WinWindow::CollectStrike5Rewards() {
    _currentAnimationStep = WindowAnimationStep::CollectLevelRewards;
    if (_eventManager != nullptr) {
        const auto event = _eventManager->GetEventForType(meta::EEventType::StrikeFive);
        // The index must be read before Strike5LevelDone is called, as that call reports the
        // finished level and the wheel has to follow the state from before it.
        if (event != nullptr && event->GetCurrentLevelIndex() > 0) {
            if (auto* wheel = _strike5EventWheel.Get()) wheel->NextState(true);
        }
        _eventManager->Strike5LevelDone();
    }
    OnCollectRewardsComplete();
}

// Hands the points to the stars from first to last, then splits the collected resources and time
// between those that got something. Three stars with 10 free each and 25 points receive 10, 10 and
// 5. Resources and Times only set how much the effects in CollectStars show; the volume alone
// decides how far a star fills.
void WinWindow::FillStars(std::vector<StarDescription>& stars, int points, int resources, int time) {
    int remaining = points;
    std::vector<StarDescription*> filled;
    for (StarDescription& star : stars) {
        const int free = star.FreeSpace();
        star.SetVolume(std::min(free, remaining));
        // What does not fit moves on to the next star. Once a star has room for the rest, nothing
        // remains, so later stars get 0. Points beyond the last star's room are dropped.
        remaining = free < remaining ? remaining - free : 0;
        star.Resources = 0;
        star.Times = 0;
        // A star of capacity 0 holds nothing and takes no share of the collection.
        if (star.Volume() != 0) filled.push_back(&star);
    }
    const int k = static_cast<int>(filled.size());
    // With no points or no capacity no star was filled, and the divisions below would be by zero.
    if (k == 0) return;
    const int r = resources / k;
    const int t = time / k;
    // Many resources are spread over the filled stars, few go to the first one alone. With volumes
    // 10, 10 and 5, 13 resources and 12 seconds exceed the limit of 5, so each star gets 4 of
    // both.
    if (resources > filled.front()->Volume() / 2) {
        for (StarDescription* star : filled) {
            star->Resources = r;
            star->Times = t;
        }
        // The last star takes what integer division left over. In the example with 13 resources
        // that is 13 - 3 * 4 = 1, so it shows 5 while the others show 4, and the total is right.
        filled.back()->Resources += resources - k * r;
        filled.back()->Times += time - k * t;
    } else {
        for (StarDescription* star : filled) star->Times = t;
        filled.front()->Resources = resources;
    }
}

// Joins the three reward paths. Strike5 has no star stage, so it goes directly to the step in
// which Continue closes the window. The others turn the remaining time and the stock into points
// and start the star routine that leads to the chest.
void WinWindow::OnCollectRewardsComplete() {
    PlaySound(static_cast<int>(Clip::VictoryCollectGem));
    if (_currentState == WindowState::Strike5) {
        if (_gameCanvas != nullptr && _gameCanvas->GetGamePlayPanel() != nullptr) {
            _gameCanvas->GetGamePlayPanel()->SetVisibility(false, true);
        }
        _currentAnimationStep = WindowAnimationStep::Hide;
    } else {
        const int time = _timeManager != nullptr ? _timeManager->GetRestTime() : 0;
        int resources = 0;
        if (_resourceManager != nullptr) {
            for (const level::ResourceStack& stack : _resourceManager->GetStack()) {
                // Meta resources are left out of the points, in line with PopAllNoMetaResources,
                // which later leaves them in the stock.
                if (!level::ResourceDescription::IsMetaResource(stack.ResourceType)) resources += stack.ResourceCount;
            }
        }
        const int points = static_cast<int>(static_cast<float>(time) + static_cast<float>(resources));
        int free = 0;
        for (const StarDescription& star : _stars) free += star.FreeSpace();
        if (_asyncManager != nullptr) _asyncManager->StopRoutine(_starsRoutine);
        // A level number below 1 with enough points for every star takes the short way: volumes
        // are set to their capacity and GiveAllStars fills the bars together. Time and stock are
        // not counted down on that path.
        if (points >= free && _windowParams.CurrentLevel < 1) {
            for (StarDescription& star : _stars) star._currentVolume = std::max(star.MaxVolume(), 0);
            _starsRoutine = _asyncManager->StartRoutine(GiveAllStars());
        } else {
            FillStars(_stars, points, resources, time);
            _starsRoutine = _asyncManager->StartRoutine(CollectStars());
        }
    }
    // Continue is offered while the stars are still filling, so that a tap can skip their
    // animation.
    ToggleContinueButton(true);
}

// Starts all the stars at the same moment with the same fill time of 2.75 seconds and therefore
// watches only the first one. The routines are stored so that CleanUp can stop them.
platform::routines::Routine WinWindow::GiveAllStars() {
    _currentAnimationStep = WindowAnimationStep::CollectStars;
    for (StarDescription& star : _stars) {
        _effectRoutines.push_back(_asyncManager->StartRoutine(star.LinearFillStar(star.VolumeProgress(), 2.75f, true)));
    }
    if (!_stars.empty()) {
        while (_stars.front().IsAnimationProcess) co_await NextFrame{};
    }
    OnCollectStarsComplete();
}

// Fills the stars one after another, each with its share of flying time and resources, then
// empties the timer and the stock and waits for the last pulses. The callbacks hold references
// into _stars, so that vector must not grow or shrink while the effects run.
platform::routines::Routine WinWindow::CollectStars() {
    _currentAnimationStep = WindowAnimationStep::CollectStars;
    for (StarDescription& star : _stars) {
        // An empty star gets neither effects nor a pulse; it keeps IsAnimationProcess as it was
        // and so does not delay the end of the stage.
        if (star.Volume() == 0) continue;
        // After a skip the collection has ended at once: later stars start none.
        if (!_isSkipAnimations) {
            // One random length between 1.5 and 3 seconds drives the bar and both effects of a
            // star, so that they belong to the same stretch of time.
            const float duration = platform::random::GlobalRandom::Get().Range(1.5f, 3.0f);
            if (_fxWin != nullptr) {
                // The effects are started without being awaited and run beside the bar. They punch
                // the star on arrival, which is why the fill below is told not to punch on each
                // update.
                _effectRoutines.push_back(
                    _asyncManager->StartRoutine(_fxWin->CollectTime(duration, star.Times, [&star] { star.Punch(); })));
                SceneObject* rect = star.RectTransform.Get();
                const Vector3 end = WorldPosition(rect);
                _effectRoutines.push_back(_asyncManager->StartRoutine(_fxWin->CollectResourcesFromUI(
                    duration, star.Resources, [end](int) { return end; }, [&star](int) { star.Punch(); })));
            }
            // Waits for the bar alone; the pulse of this star overlaps the beginning of the next.
            co_await star.LinearFillStar(star.VolumeProgress(), duration, false);
        } else {
            star.SetProgress(star.VolumeProgress());
        }
    }
    // With less than one second left there is nothing to run down. Otherwise the level timer falls
    // to 0 within a quarter of a second, after the points were already taken from it in
    // OnCollectRewardsComplete.
    if (_timeManager != nullptr && _timeManager->GetRestTime() >= 1) {
        level::TimeManager* timeManager = _timeManager;
        // The panel shows the timer only in Gameplay by itself: the count-down refreshes it.
        platform::engine::ObjectRef<GamePlayPausePanel> pausePanel(
            _gameCanvas != nullptr && _gameCanvas->GetGamePlayPanel() != nullptr
                ? _gameCanvas->GetGamePlayPanel()->PausePanel()
                : nullptr);
        platform::tween::Tween::To([timeManager] { return timeManager->GetRestTime(); },
                                   [timeManager](int value) { timeManager->SetTime(static_cast<float>(value)); }, 0,
                                   0.25f)
            .SetTarget(this)
            .OnUpdate([pausePanel] {
                if (GamePlayPausePanel* panel = pausePanel.Get()) panel->UpdateTime();
            });
    }
    // Emptied once, whatever the collection took already (never below zero).
    if (_resourceManager != nullptr && !_stockEmptied) {
        _stockEmptied = true;
        _resourceManager->PopAllNoMetaResources();
    }
    // LinearFillStar returns before its pulse has ended, so the flags are awaited here. Without
    // this the flight to the chest would begin while stars are still being scaled.
    co_await WaitWhile([this] { return IsStarsInAnimationProcess(); });
    OnCollectStarsComplete();
}

bool WinWindow::IsStarsInAnimationProcess() const {
    return std::any_of(_stars.begin(), _stars.end(), [](const StarDescription& star) { return star.IsAnimationProcess; });
}

// Hides the game panel, records how many stars are full and starts the chest stage. The stars are
// counted now, from their volumes; the flight that follows changes only their objects.
void WinWindow::OnCollectStarsComplete() {
    if (_gameCanvas != nullptr && _gameCanvas->GetGamePlayPanel() != nullptr) {
        _gameCanvas->GetGamePlayPanel()->SetVisibility(false, true);
    }
    if (_analyticsLevelContext != nullptr) {
        _analyticsLevelContext->SetWinStarsCount(static_cast<int>(
            std::count_if(_stars.begin(), _stars.end(), [](const StarDescription& star) { return star.IsFull(); })));
    }
    // Only one chest routine may run, since two would send the same stars off twice and raise the
    // saved count for both.
    if (_asyncManager->IsRunning(_chestRoutine)) _asyncManager->StopRoutine(_chestRoutine);
    _chestRoutine = _asyncManager->StartRoutine(CollectWinChest());
}

void WinWindow::FireStarChestCount() {
    if (_signalBus != nullptr) _signalBus->TryFire(StarChestCountChangedSignal{_winChestCurrentItemsCount});
}

// Flies the full stars into the chest one by one. If that does not fill it, the stage ends with
// Continue closing the window. If it does, the other blocks fade, the chest moves to the middle
// and opens, and one icon per reward flies to its slot. The rewards are granted later, in
// ClaimWinChest, after a tap.
platform::routines::Routine WinWindow::CollectWinChest() {
    _currentAnimationStep = WindowAnimationStep::CollectWinChest;
    int full = 0;
    // Shared between this coroutine and the completion callbacks of the tweens, so the counter
    // stays alive for a callback that fires after the coroutine has ended.
    auto arrived = std::make_shared<int>(0);
    const Vector3 target = WorldPosition(_winChestStarTargetPoint.Get());
    for (StarDescription& star : _stars) {
        SceneObject* rect = star.RectTransform.Get();
        // Stars that are not full vanish without counting. A star without an object is passed over
        // as well, and must not raise full, since no flight would ever report its arrival.
        if (!star.IsFull() || rect == nullptr) {
            if (rect != nullptr) rect->SetActive(false);
            continue;
        }
        ++full;
        // Finishes tweens still working on this transform, so that none of them competes with the
        // flight and the shrinking started next.
        platform::tween::Complete(&rect->transform());
        platform::tween::Sequence fly = platform::tween::Tween::Sequence();
        fly.SetTarget(this);
        fly.Append(platform::tween::DOPath(rect->transform(), {target}, 0.5f));
        fly.Join(platform::tween::DOScale(rect->transform(), 0.12f, 0.5f));
        platform::engine::ObjectRef<SceneObject> starRef(rect);
        std::weak_ptr<const void> life = Life();
        fly.OnComplete([this, life, starRef, arrived] {
            if (SceneObject* object = starRef.Get()) object->SetActive(false);
            // Counted before the early return, so the wait below ends even when the chest takes no
            // more stars. With 9 of 10 in the chest and three arrivals, the first makes it 10 and
            // the other two only raise this counter.
            ++*arrived;
            if (life.expired() || _winChestCurrentItemsCount >= _winChestMaxItemsCount) return;
            ++_winChestCurrentItemsCount;
            SetText(_winChestItemsCount,
                    std::to_string(_winChestCurrentItemsCount) + "/" + std::to_string(_winChestMaxItemsCount));
            if (auto* bar = _winChestProgressBar.Get()) {
                bar->SetProgress(static_cast<float>(_winChestCurrentItemsCount) /
                                 static_cast<float>(_winChestMaxItemsCount));
            }
            // Written on each arrival and not once at the end, so that stars which have landed are
            // in the profile even if the stage is broken off.
            if (save::ISaveStorage* profile = Profile()) profile->SetWinStarChestItemsCount(_winChestCurrentItemsCount);
            FireStarChestCount();
        });
        // Each flight lasts as long as this pause, so the stars go in single file.
        co_await WaitForSeconds(0.5f);
    }
    // The plain pointer stays valid through the wait because arrived lives in this coroutine's
    // frame until the coroutine ends.
    int* landed = arrived.get();
    co_await WaitWhile([landed, full] { return *landed < full; });
    if (!IsWinChestFull()) {
        OnCollectWinChestComplete();
        co_return;
    }
    // The container has been off since SetChestItems; it is shown one frame before the other
    // blocks begin to fade.
    SetActive(_chestItemSlots, true);
    co_await NextFrame{};
    {
        platform::tween::Sequence fade = platform::tween::Tween::Sequence();
        fade.SetTarget(this);
        for (auto* group : {_headerCanvasGroup.Get(), _coinsCanvasGroup.Get(), _strike5EventWheelCanvasGroup.Get(),
                            _challengeEventWheelCanvasGroup.Get(), _bottomCanvasGroup.Get()}) {
            if (group != nullptr) fade.Join(platform::tween::DOFade(*group, 0.0f, 0.5f));
        }
        fade.AppendInterval(0.0f);
        // The loop ends on completion or when the sequence is no longer active. A tween killed
        // from elsewhere would never set done, and waiting for the flag alone would then hang the
        // stage. The move below is awaited in the same way.
        bool done = false;
        fade.OnComplete([&done] { done = true; });
        while (!done && fade.IsActive()) co_await NextFrame{};
    }
    // The chest is the object above its skeleton (the rectangle without one).
    platform::engine::Transform* chest = TransformOf(_winChestRectTransform);
    if (auto* skeleton = _winChestAnimation.Get(); skeleton != nullptr && skeleton->gameObject().parent() != nullptr) {
        chest = &skeleton->gameObject().parent()->transform();
    }
    if (chest != nullptr) {
        // Brings the chest to the origin and enlarges it to one and a half times its size in the
        // same half second, while its progress bar fades in half that time.
        platform::tween::Sequence move = platform::tween::Tween::Sequence();
        move.SetTarget(this);
        move.Append(platform::tween::DOPath(*chest, {Vector3{0, 0, 0}}, 0.5f, platform::tween::PathType::Linear));
        move.Join(platform::tween::DOScale(*chest, 1.5f, 0.5f));
        if (auto* group = _winChestProgressBarCanvasGroup.Get()) move.Join(platform::tween::DOFade(*group, 0.0f, 0.25f));
        bool done = false;
        move.OnComplete([&done] { done = true; });
        while (!done && move.IsActive()) co_await NextFrame{};
    }
    co_await WaitForSeconds(1.0f);
    // Without an opening animation the rewards fly out directly. Otherwise a shared flag is set by
    // the track's completion callback, shared so that the callback can outlive this block.
    if (platform::anim::TrackEntry* open = PlayChestAnimation(_winChestOpenAnimationName, false)) {
        auto opened = std::make_shared<bool>(false);
        open->AddComplete([opened](platform::anim::TrackEntry&) { *opened = true; });
        platform::engine::ObjectRef<platform::anim::SkeletonGraphic> skeleton = _winChestAnimation;
        // Also done once something else took the track or the chest is gone.
        auto opening = [opened, skeleton, open] {
            const platform::anim::SkeletonGraphic* graphic = skeleton.Get();
            return !*opened && graphic != nullptr && graphic->animationState() != nullptr &&
                   graphic->animationState()->GetCurrent(0) == open;
        };
        co_await WaitWhile(opening);
    }
    PlaySound(static_cast<int>(Clip::ChestAwardFlying));
    _droppables.clear();
    // Read after the move, so the icons start from where the chest now stands and not from its
    // place in the layout.
    const Vector3 from = chest != nullptr ? chest->position() : Vector3{};
    for (std::size_t i = 0; i < _winChestRewards.size(); ++i) {
        if (i >= _itemSlotSettings.size()) {
            if (_logSystem != nullptr) {
                _logSystem->LogError(Format("[WinWindow] No free item slots. Max items = {0}, current rewards = {1} ",
                                            {std::to_string(_itemSlotSettings.size()),
                                             std::to_string(_winChestRewards.size())}));
            }
            // Rewards beyond the last slot get no icon, but they are not lost: OnContinueClick
            // passes the complete list to ClaimWinChest.
            break;
        }
        if (_droppableItemManager == nullptr) break;
        const ChestSetItem& reward = _winChestRewards[i];
        auto icons = _droppableItemManager->SpawnItem(from, 1, IconSettings(reward, GetRewardIcon(reward.Type)), true);
        _droppableItemManager->MoveItem(icons, WorldPosition(_itemSlotSettings[i].Slot.Get()), {}, {}, {}, 2.0f);
        // Kept for ClaimWinChest, which sends these same icons on to the Continue button.
        _droppables.insert(_droppables.end(), icons.begin(), icons.end());
        // A tenth of a second between two icons makes them leave one after another.
        co_await WaitForSeconds(0.1f);
    }
    OnCollectWinChestComplete();
}

// A capacity of 0 must not count as full: without the first test an empty chest with no settings
// would satisfy 0 >= 0 and open.
bool WinWindow::IsWinChestFull() const {
    return _winChestMaxItemsCount > 0 && _winChestCurrentItemsCount >= _winChestMaxItemsCount;
}

// A full chest makes the next tap claim the rewards; otherwise the next tap closes the window. The
// step is set before the button returns, so a tap cannot meet the old one.
void WinWindow::OnCollectWinChestComplete() {
    _currentAnimationStep = IsWinChestFull() ? WindowAnimationStep::CollectChestRewards : WindowAnimationStep::Hide;
    ToggleContinueButton(true);
}

// Counts the label from the value it shows now to endValue, so a second call continues from the
// first: after a reward of 50, a call with 100 runs from "+50" to "+100". The callback may be
// empty and is dropped once the window is gone.
void WinWindow::AnimateCoins(int endValue, float duration, std::function<void()> onComplete) {
    PlaySound(static_cast<int>(Clip::VictoryCollectGem));
    // Finishes a running count first, so that two tweens never write the same value and the new
    // one starts from the final number of the old.
    if (_coinsTween.IsActive()) _coinsTween.Complete(true);
    std::weak_ptr<const void> life = Life();
    _coinsTween = platform::tween::Tween::To([this] { return _currentCoinsValue; },
                                             [this](int value) {
                                                 _currentCoinsValue = value;
                                                 SetText(_coinsValue, "+" + std::to_string(value));
                                             },
                                             endValue, duration)
                      .SetTarget(this)
                      .OnComplete([life, onComplete] {
                          if (!life.expired() && onComplete) onComplete();
                      });
}

// Fades the button in or out over half a second; during a fade it is meant to take no taps.
// Without a canvas group there is nothing to fade, and the button can be used again at once.
void WinWindow::ToggleContinueButton(bool visible) {
    auto* button = _continueButton.Get();
    if (button != nullptr) button->SetInteractable(false);
    if (_continueFade.IsActive()) _continueFade.Complete(true);
    auto* group = _continueButtonCanvasGroup.Get();
    if (group == nullptr) {
        if (button != nullptr) button->SetInteractable(true);
        return;
    }
    platform::engine::ObjectRef<UIButton2022> ref = _continueButton;
    _continueFade = platform::tween::Tween::Sequence();
    _continueFade.SetTarget(this);
    _continueFade.Append(platform::tween::DOFade(*group, visible ? 1.0f : 0.0f, 0.5f));
    // Runs after a fade-out as well, leaving the button interactable at alpha 0. For that reason
    // CanContinue tests the alpha too.
    _continueFade.OnComplete([ref] {
        if (auto* b = ref.Get()) b->SetInteractable(true);
    });
}

// True only when the window is showing and the button is both interactable and fully faded in.
// Without a canvas group, interactable is enough.
bool WinWindow::CanContinue() const {
    const UIButton2022* button = _continueButton.Get();
    const platform::ui::CanvasGroup* group = _continueButtonCanvasGroup.Get();
    return IsShowing() && button != nullptr && button->Interactable() && (group == nullptr || group->alpha() >= 1.0f);
}

// The button fades out first, whatever the tap leads to; the stage that follows brings it back
// when it is done. During the stages for level rewards and for the flight into the chest a tap has
// no further effect, as these fall to the default case.
void WinWindow::OnContinueClick() {
    ToggleContinueButton(false);
    switch (_currentAnimationStep) {
        case WindowAnimationStep::CollectChestRewards:
            // The icons fly for a while after the tap: a second tap claims nothing more.
            if (_chestClaimStarted) return;
            _chestClaimStarted = true;
            // The window closes from the callback, after the rewards have been granted, and not
            // directly with the tap.
            ClaimWinChest(_winChestRewards, [this] { OnCloseClick(); });
            break;
        case WindowAnimationStep::CollectStars:
            // A tap during the star stage only shortens it. CollectStars keeps running, sees
            // _isSkipAnimations and sets the remaining bars without animation, then goes on to the
            // chest as usual.
            if (_fxWin != nullptr) _fxWin->SkipAnimation();
            _isSkipAnimations = true;
            for (StarDescription& star : _stars) star.Skip();
            break;
        case WindowAnimationStep::Hide: OnCloseClick(); break;
        default: break;
    }
}

// Sends the reward icons to the Continue button and grants the rewards when that flight is over.
// The closure holds its own copy of the items and of onComplete, because this method returns long
// before it runs.
void WinWindow::ClaimWinChest(const std::vector<ChestSetItem>& items, std::function<void()> onComplete) {
    PlaySound(static_cast<int>(Clip::MenuGemFlying));
    std::weak_ptr<const void> life = Life();
    auto claim = [this, life, items, onComplete] {
        if (life.expired()) return;
        ClaimRewards(items);
        if (_gameAnalyticsGroup != nullptr && _winStarChest != nullptr) {
            _gameAnalyticsGroup->WinStarChestRewardReceived(_winStarChest->ConvertIntoAnalyticItems(items));
        }
        if (_signalBus != nullptr) {
            _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::ResourceChestReceived, 1, {}});
        }
        // Emptied only after the rewards were granted. The raised serial number makes the next
        // Initialize read the following reward set, and listeners are told about the new count of
        // 0 once the profile holds it.
        _winChestCurrentItemsCount = 0;
        if (save::ISaveStorage* profile = Profile()) {
            profile->SetWinStarChestItemsCount(0);
            profile->IncreaseWinStarChestSerialNumber();
        }
        FireStarChestCount();
        if (onComplete) onComplete();
    };
    // With no icons to wait for, the claim runs at once. Waiting for a flight that never starts
    // would leave the rewards unclaimed and the window open.
    if (_droppableItemManager == nullptr || _droppables.empty()) {
        claim();
        return;
    }
    SceneObject* button = _continueButton.Get() != nullptr ? &_continueButton.Get()->gameObject() : nullptr;
    _droppableItemManager->CompleteItem(_droppables, WorldPosition(button), {}, {}, claim, 0.5f);
}

// Gives each reward to the manager responsible for it. A missing manager or a type without a
// matching booster or bonus skips that one entry, and the loop carries on with the rest.
void WinWindow::ClaimRewards(const std::vector<ChestSetItem>& items) {
    using T = core::ChestSetItemType;
    for (const ChestSetItem& item : items) {
        core::BoosterType booster{};
        core::BonusType bonus{};
        switch (item.Type) {
            case T::Coin:
                if (_signalBus != nullptr) {
                    _signalBus->TryFire(
                        meta::AchievementEventSignal{meta::EAchievementEventType::CoinRewardReceived, item.Count, {}});
                }
                if (_coinManager != nullptr) _coinManager->Increase(item.Count, true);
                break;
            case T::AccelerationBooster: case T::ProductionVanBooster: case T::FireworksStrikeBooster:
            case T::SuperWorkerBooster: case T::QuickResourcesBooster:
                if (_boosterManager != nullptr && core::EnumExtensions::GetBoosterType(item.Type, booster)) {
                    _boosterManager->IncreaseBoosterCount(booster, item.Count);
                }
                break;
            case T::AccelerationBoosterInfinity: case T::ProductionVanBoosterInfinity: case T::SuperWorkerBoosterInfinity:
            case T::QuickResourcesBoosterInfinity: case T::FireworksStrikeBoosterInfinity:
                if (_boosterManager != nullptr && core::EnumExtensions::GetBoosterInfinityType(item.Type, booster)) {
                    // Count is in minutes, as SlotText shows it, and is divided by 60 for the
                    // manager: 90 becomes 1.5. Infinite lives below are converted the same way.
                    _boosterManager->IncreaseBoosterInfinityTime(booster, static_cast<float>(item.Count) / 60.0f);
                }
                break;
            case T::FireworksStrikeBonus: case T::QuickResourcesBonus: case T::AccelerationBonus: case T::SuperWorkerBonus:
                if (_bonusManager != nullptr && core::EnumExtensions::GetBonusType(item.Type, bonus)) {
                    _bonusManager->IncreaseBonusCount(bonus, item.Count);
                }
                break;
            case T::LifeRestore: RestoreLives(item.Count); break;
            case T::LifeIncreaseMax:
                if (_energyManager != nullptr) _energyManager->IncreaseMaximumEnergy();
                break;
            case T::LifeInfinity:
                if (_energyManager != nullptr) _energyManager->AddInfinityEnergy(static_cast<float>(item.Count) / 60.0f);
                break;
            // Listed so that a medal does not end up in the default case and get logged as
            // unknown; nothing is granted for it here.
            case T::Medal: break;
            default:
                if (_logSystem != nullptr) {
                    _logSystem->LogError(Format("[WinWindow] Unknown ChestSetItemType {0}, skip animations",
                                                {core::EnumToString(item.Type)}));
                }
                break;
        }
    }
}

// Count is a number of packs, each worth the lives of one game. Packs that are needed go to the
// current lives, the others to the storage through signals.
void WinWindow::RestoreLives(int count) {
    if (_energyManager == nullptr) return;
    // At least 1, because the number of missing lives is divided by it below.
    const int perGame = std::max(_energyManager->EnergyPerGame(), 1);
    // Sends one signal per pack, each with a new id, so that the packs are separate entries in the
    // storage and not one large one. Zero packs send nothing.
    auto store = [this, perGame](int times) {
        if (_signalBus == nullptr) return;
        for (int i = 0; i < times; ++i) {
            meta::PushEnergyToStorageSignal signal;
            signal.Guid = meta::NewEnergyStorageGuid();
            signal.SourceType = meta::EnergyStorage::ESourceType::ResourcesChest;
            signal.Count = perGame;
            _signalBus->TryFire(signal);
        }
    };
    if (_energyManager->IsFull()) {
        store(count);
        return;
    }
    // Rounded up, so that a part of a pack missing still uses a whole one. With 5 lives per game,
    // 7 missing and 3 packs won, 7 / 5 rounds up to 2: 10 lives are passed to RestoreEnergy and
    // one pack is left before the test below.
    const int needed = static_cast<int>(
        std::ceil(static_cast<float>(_energyManager->NotEnoughEnergy()) / static_cast<float>(perGame)));
    const int restored = std::min(count, needed);
    _energyManager->RestoreEnergy(restored * perGame);
    int stored = count - restored;
    if (_energyManager->GetMaximumEnergy() - _energyManager->GetCurrentEnergy() <= perGame / 2) ++stored;
    store(stored);
}

// Shows a rewarded ad and handles its outcome later. The button is disabled at once, so a second
// tap cannot request another ad while the first is pending.
void WinWindow::OnDoubleCoinsClick() {
    auto* button = _doubleCoinsButton.Get();
    if (button != nullptr) button->SetInteractable(false);
    if (_rewardedAds == nullptr || !_hasParams) return;
    // The ad can end after the window is gone, so both callbacks test this token before they touch
    // any member.
    std::weak_ptr<const void> life = Life();
    platform::engine::ObjectRef<UIButton2022> ref = _doubleCoinsButton;
    _rewardedAds->ShowAdDoubleReward(_windowParams.CurrentLevel, {{"ResourcesMultiplier", _windowParams.Reward}})
        .Then([this, life, ref](AdShowResult result) {
            if (life.expired()) return;
            if (result == AdShowResult::Success) {
                // Taken before AnimateCoins starts, because that call changes _currentCoinsValue
                // while it counts. The same number goes to the counter and to the analytics event.
                const int value = 2 * _currentCoinsValue;
                if (_coinManager != nullptr) _coinManager->Increase(value, true);
                if (auto* b = ref.Get()) b->gameObject().SetActive(false);
                AnimateCoins(value, 0.5f);
                if (_gameAnalyticsGroup != nullptr) {
                    // The 1-based level: the analytics context's, else the window's own.
                    const int level = _analyticsGlobalContext != nullptr ? _analyticsGlobalContext->GetCurrentLevel()
                                                                         : _windowParams.CurrentLevel + 1;
                    _gameAnalyticsGroup->DoubleTheReward(level, value);
                }
                return;
            }
            // An ad that ended without success leaves the button in place and usable, so the
            // player can try again. An exception, handled below, takes the button away for this
            // showing.
            ShowAdErrorDialog("ui.common.error.unknown");
            if (auto* b = ref.Get()) b->SetInteractable(true);
        })
        .Catch([this, life, ref](std::exception_ptr error) {
            if (life.expired()) return;
            const AdFailure failure = DescribeAdFailure(error);
            if (_gameAnalyticsGroup != nullptr) {
                _gameAnalyticsGroup->AdException(meta::EAdPlacement::DoubleCoins, failure.Code, failure.Message);
            }
            if (_logSystem != nullptr) {
                _logSystem->LogError(failure.Message.empty()
                                         ? std::string("[WinWindow] AdException DoubleCoins")
                                         : "[WinWindow] AdException DoubleCoins: " + failure.Message);
            }
            ShowAdErrorDialog("ui.common.error.ad");
            if (auto* b = ref.Get()) b->gameObject().SetActive(false);
        });
}

// Stores the player's verdict before closing; both rating buttons come here and differ only in the
// flag.
void WinWindow::OnRateButtonClick(bool like) {
    if (_analyticsLevelContext != nullptr) _analyticsLevelContext->SetLikeLevel(like);
    OnCloseClick();
}

// Replaces the reward blocks with the rating buttons. Running fades on those blocks are finished
// first, so that they do not write alpha against the new ones. The groups remain active at alpha
// 0, and SetWindowState makes them visible again on the next showing.
void WinWindow::ShowRateLayout() {
    for (auto* group : {_topCanvasGroup.Get(), _midCanvasGroup.Get(), _bottomCanvasGroup.Get()}) {
        if (group != nullptr) platform::tween::Complete(group);
    }
    if (_rateFade.IsActive()) _rateFade.Complete(true);
    SetActive(_rateLevelCanvasGroup, true);
    _rateFade = platform::tween::Tween::Sequence();
    _rateFade.SetTarget(this);
    for (auto* group : {_topCanvasGroup.Get(), _midCanvasGroup.Get(), _bottomCanvasGroup.Get()}) {
        if (group != nullptr) _rateFade.Insert(0.0f, platform::tween::DOFade(*group, 0.0f, 0.3f));
    }
    // Starts 0.2 seconds into the sequence while the old blocks need 0.3, so the two overlap for a
    // tenth of a second and the change is over after half a second.
    if (auto* group = _rateLevelCanvasGroup.Get()) _rateFade.Insert(0.2f, platform::tween::DOFade(*group, 1.0f, 0.3f));
}

void WinWindow::ShowAdErrorDialog(const std::string& text) {
    if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", text);
}

void WinWindow::Hide() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioStopSignalMusicCrowdingIn{Clip::PreVictory});
    BaseWindow::Hide();
}

// Stops the running work and restores the moved block before the game state changes. The change to
// Menu comes last, so the window has finished with the level by the time it leaves it.
void WinWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    CleanUp();
    if (auto* mid = _midCanvasGroup.Get()) mid->transform().SetLocalPosition(_midLayoutDefaultLocalPosition);
    _gameFlow->ChangeState(save::GameState::Menu);
}

// Called when the window is hidden and again on Dispose, so it has to bear being run twice. The
// stars are the targets of their own fill, pulse and glow tweens, including the endless glow,
// which would never end by itself.
void WinWindow::CleanUp() {
    for (StarDescription& star : _stars) platform::tween::Kill(&star);
    if (_asyncManager == nullptr) return;
    _asyncManager->StopRoutine(_starsRoutine);
    _asyncManager->StopRoutine(_chestRoutine);
    // The collection runs on the shared runner, which outlives the level.
    for (const auto& routine : _effectRoutines) _asyncManager->StopRoutine(routine);
    _effectRoutines.clear();
}

}  // namespace ui
