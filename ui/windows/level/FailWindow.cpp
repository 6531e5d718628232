/*
 * Runs one show of the time-out window from opening to its outcome. OnShowBegin takes the try
 * count, fills the goal slots and computes the extra time that the buy, ad and bot paths later
 * grant. Buy and ad end in GrantExtraTime, which hides the window and fires the time signal, while
 * the bot path adds the time directly. Those paths share _offerTaken, so one show yields at most
 * one grant, and _showSerial lets late icon and ad answers recognise that their show is over.
 * Closing without an offer leads to the GameOver state.
 */
#include "ui/windows/level/FailWindow.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/config/IniFile.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/timer/IncreaseLevelTimeHandler.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/store/AdSignal.h"
#include "meta/store/IAdSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/AdFailure.h"
#include "ui/windows/level/EventResultBubble.h"
#include "ui/windows/level/IFailEventProgress.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/ILevelTimeMarket.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/base/RefActive.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace ui {

namespace {

using platform::engine::SceneObject;

// Seconds granted on top of the offered time; the description leaves them out.
constexpr float kExtraSeconds = 3.0f;
// Seconds for one full turn of the loading spinner.
constexpr float kFailSpinnerTime = 1.5f;

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not expanded again. The pattern must not be empty: find would match at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// "{0}" of a float: whole seconds without a fraction.
std::string FormatSeconds(float seconds) {
    // 15.0f gives "15", while 2.5f goes through to_string as "2.500000" and is trimmed to "2.5"
    // below.
    if (std::floor(seconds) == seconds) return std::to_string(static_cast<long long>(seconds));
    std::string text = std::to_string(seconds);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

}  // namespace

// A slot counts as set up only with all four references present. SetGoals does not ask this; it
// checks Count and Icon itself before using them.
bool FailWindow::GoalSlotSettings::IsValid() const {
    return Slot.Get() != nullptr && Icon.Get() != nullptr && Count.Get() != nullptr && CompleteIcon.Get() != nullptr;
}

void DescribeFields(platform::engine::FieldVisitor& fields, FailWindow::GoalSlotSettings& slot) {
    fields.Field("Slot", slot.Slot);
    fields.Field("Icon", slot.Icon);
    fields.Field("Count", slot.Count);
    fields.Field("CompleteIcon", slot.CompleteIcon);
}

// The collaborators taken by reference are required and used without a null check. Those taken by
// pointer may be null, and each use tests for that. Registration comes last, so the manager
// receives a window whose members are already set.
void FailWindow::Construct(GameWindowManager& gameWindowManager, IGameFlow& gameFlow, level::GoalManager& goalManager,
                           level::LevelSettingsManager& levelSettingsManager, IRewardedAds* rewardedAds,
                           meta::IAdSystem* adSystem, level::IncreaseLevelTimeHandler* increaseLevelTimeHandler,
                           level::TimeManager* timeManager, ILevelTimeMarket& levelTimeMarket,
                           IUIIconLocator* uiIconLocator, IFailEventProgress* eventProgress,
                           IPremiumMarketOpener* premiumMarket) {
    _gameWindowManager = &gameWindowManager;
    _gameFlow = &gameFlow;
    _goalManager = &goalManager;
    _levelSettingsManager = &levelSettingsManager;
    _rewardedAds = rewardedAds;
    _adSystem = adSystem;
    _increaseLevelTimeHandler = increaseLevelTimeHandler;
    _timeManager = timeManager;
    _levelTimeMarket = &levelTimeMarket;
    _uiIconLocator = uiIconLocator;
    _eventProgress = eventProgress;
    _premiumMarket = premiumMarket;
    gameWindowManager.RegisterWindow(*this);
}

void FailWindow::Initialize() {
    BaseWindow::Initialize();
    // The handlers capture this, so their tokens are kept in _clicks until Dispose clears it. A
    // button missing from the scene is passed over.
    if (UIButton2022* buy = _buyButton.Get()) _clicks.push_back(buy->onClick().Add([this] { OnBuyClick(); }));
    if (UIButton2022* ad = _adButton.Get()) _clicks.push_back(ad->onClick().Add([this] { OnAdRewardClick(); }));
}

void FailWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
}

// Gate for the buy and bot offers: once the game has left Gameplay they grant nothing and take no
// coins.
bool FailWindow::IsGameplay() const { return _gameFlow->GetCurrentState() == save::GameState::Gameplay; }

// Prefers the bubble component's own Show and Hide. When the object lacks that component, the
// object itself is switched on or off instead.
void FailWindow::SetBubbleActive(bool active) {
    SceneObject* object = _eventResultBubble.Get();
    EventResultBubble* bubble = object != nullptr ? object->GetComponent<EventResultBubble>() : nullptr;
    if (bubble == nullptr) {
        SetActive(_eventResultBubble, active);
    } else if (active) {
        bubble->Show(true);
    } else {
        bubble->Hide();
    }
}

// Needs a WindowParams in args[0]. An empty list makes at() throw and another type makes any_cast
// throw, in both cases before any member of this window has changed.
void FailWindow::OnShowBegin(const std::vector<std::any>& args) {
    // Read first: the price and the purchase need the try count.
    const WindowParams params = std::any_cast<const WindowParams&>(args.at(0));
    BaseWindow::OnShowBegin(args);
    _currentParams = params;
    // Reopens the offer for this show. Raising the serial right after makes icon and ad answers
    // requested by an earlier show fail their comparison and be dropped.
    _offerTaken = false;
    ++_showSerial;
    SetBubbleActive(false);
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without an active profile the ad rules are asked about level 0.
    const int levelNumber = profile != nullptr ? profile->GetCurrentLevel() : 0;
    LoadingGoals(true);
    const bool hasSettings = _levelSettingsManager->IsInitialized();
    if (UIButton2022* ad = _adButton.Get()) {
        // hasSettings is tested first, so GetLevelSettings is not called on a manager that is not
        // initialised. The button is set on every show because OnAdRewardClick switches it off.
        ad->gameObject().SetActive(hasSettings && _rewardedAds != nullptr &&
                                   _rewardedAds->IsAdExtraTimeRewardReadyToShow(
                                       levelNumber, _levelSettingsManager->GetLevelSettings()));
    }
    SetGoals();
    // With AbTestTime 15 this holds 18: the grant adds 18 seconds, while the description below
    // subtracts the 3 again and names 15.
    _extraTime = static_cast<float>(_levelTimeMarket->GetExtraTimeSettings().AbTestTime) + kExtraSeconds;
    if (platform::ui::Text* description = _descriptionText.Get()) {
        // The template, not the text of the last show, whose "{0}" was written
        // over; a label holding "{0}" again was localised anew (a language change).
        const std::string& current = description->text();
        // On the first show "+{0} s" is stored and the label becomes "+15 s". The next show finds
        // no "{0}" in the label and fills the stored template again, so a changed AbTestTime still
        // appears.
        if (!_descriptionTemplateRead || current.find("{0}") != std::string::npos) {
            _descriptionTemplate = current;
            _descriptionTemplateRead = true;
        }
        const std::string& text = _descriptionTemplate;
        description->SetText(ReplaceAll(text, "{0}", FormatSeconds(_extraTime - kExtraSeconds)));
    }
    if (platform::ui::Text* price = _buyPrice.Get()) {
        // Priced with the same try count that OnBuyClick passes to the purchase, so both refer to
        // the same try.
        price->SetText(std::to_string(_levelTimeMarket->GetAdditionalLevelTimePrice(_currentParams.TryCount)));
    }
}

// Fills the slots from the front and closes the gaps left by hidden goals. With four slots and
// four goals, the second hidden, goals 0, 2 and 3 land in slots 0, 1 and 2 and the last slot stays
// off.
void FailWindow::SetGoals() {
    for (const GoalSlotSettings& slot : _goalSlotSettings) SetActive(slot.Slot, false);
    const level::LevelSettings* settings =
        _levelSettingsManager->IsInitialized() ? &_levelSettingsManager->GetLevelSettings() : nullptr;
    const std::vector<level::IGoal*>& goals = _goalManager->GetAllGoals();
    std::size_t slotIndex = 0;
    for (std::size_t index = 0; index < goals.size(); ++index) {
        if (index >= _goalSlotSettings.size()) break;
        // Goals and definitions are matched by index. A goal without a definition, or any goal
        // while the settings are not initialised, is treated as visible.
        if (settings != nullptr && index < settings->GoalDefinitions.size()) {
            app::IniFile ini;
            // The definition holds bare keys, so a section header is put in front to let the ini
            // parser look up "hidden".
            ini.LoadText("[tmp]\n" + settings->GoalDefinitions[index]);
            const app::IniSection& section = ini["tmp"];
            if (section.ContainsKey("hidden") && section["hidden"].ToBool(false)) continue;
        }
        // Hidden goals take no slot, so fewer slots than goals may be filled.
        if (slotIndex >= _goalSlotSettings.size()) break;
        GoalSlotSettings& slot = _goalSlotSettings[slotIndex++];
        level::IGoal& goal = *goals[index];
        SetActive(slot.Slot, true);
        SetActive(slot.CompleteIcon, goal.IsComplete());
        if (auto* count = slot.Count.Get()) {
            const int total = goal.GetTotalCount();
            // The left number is the total minus the current count: total 10 and current 3 read
            // "7/10".
            count->SetText(std::to_string(total - goal.GetCurrentCount()) + "/" + std::to_string(total));
        }
        if (_uiIconLocator != nullptr) {
            // The callback may run after this loop, so it takes its own copy of the icon reference
            // and does not hold on to the slot.
            platform::engine::ObjectRef<platform::ui::Image> icon = slot.Icon;
            std::weak_ptr<const void> life = Life();
            const int serial = _showSerial;
            _uiIconLocator->GetGoalIconAsync(goal, [this, icon, life, serial](const std::string& sprite) {
                // The life test must stay first: once the window is gone, reading _showSerial
                // through this would touch freed memory. The serial test keeps an icon of an
                // earlier show out of a slot that may now hold another goal.
                if (life.expired() || serial != _showSerial) return;
                if (auto* image = icon.Get()) image->SetSprite(sprite);
            });
        }
    }
    LoadingGoals(false);
}

// Shows either the spinner or the goals, never both. OnShowBegin calls it with true, and SetGoals
// calls it with false once the slots are filled, without waiting for the icons.
void FailWindow::LoadingGoals(bool loading) {
    SceneObject* spinner = _loadingTransform.Get();
    if (loading) {
        if (_loadingBarSequence.IsActive()) _loadingBarSequence.Complete(true);
        if (spinner != nullptr) {
            _loadingBarSequence = platform::tween::Tween::Sequence();
            _loadingBarSequence.SetTarget(spinner);
            // Linear easing keeps the speed even where one turn joins the next. The loop has no
            // end of its own, so the other branch has to kill it.
            _loadingBarSequence
                .Append(platform::tween::DOLocalRotate(spinner->transform(), {0, 0, -360}, kFailSpinnerTime,
                                                       platform::tween::RotateMode::FastBeyond360)
                            .SetEase(platform::tween::Ease::Linear))
                .SetLoops(-1, platform::tween::LoopType::Restart);
        }
    } else {
        if (_loadingBarSequence.IsActive()) _loadingBarSequence.Kill();
        // Killing the tween leaves the spinner at whatever angle it had reached, so it is set
        // upright for the next show.
        if (spinner != nullptr) spinner->transform().SetLocalEulerAngles({0, 0, 0});
    }
    SetActive(_loadingTransform, loading);
    SetActive(_goalsTransform, !loading);
}

// Shared end of the buy and ad offers. The flag is set before Hide so that a tap or an ad answer
// arriving during the hide finds the offer closed.
void FailWindow::GrantExtraTime() {
    _offerTaken = true;
    _gameWindowManager->Hide(*this);
    if (_signalBus == nullptr) return;
    // Carries the full amount, the 3 added seconds included; the true asks for the grant to be
    // reported.
    _signalBus->Fire(IncreaseLevelTimeSignal{_extraTime, true});
    meta::AchievementEventSignal achievement;
    achievement.EventType = meta::EAchievementEventType::ExtraTimeUsed;
    achievement.Count = 1;
    _signalBus->TryFire(achievement);
}

void FailWindow::OnBuyClick() {
    // Must be set before GrantExtraTime hides the window, because OnHideBegin reads it to decide
    // about the interstitial. It is set ahead of the checks, so a refused tap counts too.
    _isRewardButtonClicked = true;
    // One purchase per show: the button is still live while the window hides.
    if (_offerTaken || !IsGameplay()) return;
    if (_levelTimeMarket->PurchaseAdditionalLevelTime(_currentParams.TryCount)) {
        GrantExtraTime();
        return;
    }
    // Reached when the purchase was refused. The window stays open and _offerTaken stays false, so
    // the player can get gems and tap buy again. Without a localisation system the key itself is
    // shown.
    auto text = [this](const char* key) { return _localizationSystem != nullptr ? _localizationSystem->_(key) : key; };
    GenericDialogWindow::WindowParams params;
    params.HeaderText = text("ui.popup.nogems.header");
    params.DescriptionText = text("ui.popup.nogems.text");
    // The texts were already localised above, so the dialog must not treat them as keys.
    params.LocalizeText = false;
    GenericDialogWindow::ButtonParams ok;
    ok.Text = text("ui.common.ok");
    ok.State = GenericDialogWindow::ButtonState::Green;
    // The action captures this pointer alone and not the window, so it does not depend on the
    // window still existing when OK is tapped.
    IPremiumMarketOpener* market = _premiumMarket;
    ok.ClickAction = [market] {
        if (market != nullptr) market->OpenHardGems();
    };
    params.Buttons.push_back(std::move(ok));
    _windowManager->Show<GenericDialogWindow>({params});
}

void FailWindow::ShowAdErrorDialog() { ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.ad"); }

void FailWindow::OnAdRewardClick() {
    _isRewardButtonClicked = true;
    // Switched off at once so that a second tap cannot start another ad; the next show decides
    // again whether to offer it.
    if (UIButton2022* ad = _adButton.Get()) ad->gameObject().SetActive(false);
    if (_rewardedAds == nullptr || _offerTaken) return;
    std::weak_ptr<const void> life = Life();
    const int serial = _showSerial;
    _rewardedAds->ShowAdExtraTimeReward({{"BoostExtraTime", 1}})
        .Then([this, life, serial](AdShowResult result) {
            // The answer can come long after the tap: the window may be gone, shown anew, or the
            // time already bought while the ad ran. In each case the grant is dropped. Life is
            // tested first because the other two read members.
            if (life.expired() || serial != _showSerial || _offerTaken) return;
            if (result == AdShowResult::Failed) {
                ShowAdErrorDialog();
                return;
            }
            GrantExtraTime();
        })
        .Catch([this, life](std::exception_ptr error) {
            // Only the window's life matters here, not the serial: an ad error is reported and
            // shown even if the window has been shown again since.
            if (life.expired()) return;
            const AdFailure failure = DescribeAdFailure(error);
            if (_gameAnalyticsGroup != nullptr) {
                _gameAnalyticsGroup->AdException(meta::EAdPlacement::AdExtraTime, failure.Code, failure.Message);
            }
            if (_logSystem != nullptr) {
                // An error without a message still leaves a recognisable log line.
                _logSystem->LogError(failure.Message.empty() ? std::string("[FailWindow] unknown ad error")
                                                             : "[FailWindow] " + failure.Message);
            }
            ShowAdErrorDialog();
        });
}

// Adds the time directly through the level time handler and fires no IncreaseLevelTimeSignal. It
// shares the guard and the flag with the paid offers, so it cannot add time on top of a grant in
// the same show.
void FailWindow::OnBotPromoClick() {
    if (!IsGameplay() || _offerTaken) return;
    _offerTaken = true;
    _gameWindowManager->Hide(*this);
    try {
        // A missing handler is turned into an exception so that it takes the same fallback as a
        // handler that fails: the catch block gives the time through the time manager.
        if (_increaseLevelTimeHandler == nullptr) throw std::logic_error("no level time handler");
        _increaseLevelTimeHandler->InstantIncreaseLevelTime(_extraTime);
    } catch (const std::exception& e) {
        if (_logSystem != nullptr) _logSystem->LogError(std::string("[FailWindow] ") + e.what());
        try {
            if (_timeManager != nullptr) _timeManager->IncreaseTime(_extraTime);
        } catch (const std::exception& again) {
            // If the fallback throws a standard exception as well, it is logged and goes no
            // further, and the achievement signal below is still sent.
            if (_logSystem != nullptr) _logSystem->LogError(std::string("[FailWindow] ") + again.what());
        }
    }
    if (_signalBus != nullptr) {
        meta::AchievementEventSignal achievement;
        achievement.EventType = meta::EAchievementEventType::ExtraTimeUsed;
        _signalBus->TryFire(achievement);
    }
}

void FailWindow::OnCloseClick() {
    SceneObject* bubble = _eventResultBubble.Get();
    const EventResultBubble* warning = bubble != nullptr ? bubble->GetComponent<EventResultBubble>() : nullptr;
    const bool bubbleShowing = bubble != nullptr && bubble->activeSelf();
    // Either the bubble or the event progress can ask for the warning. It needs a bubble object
    // that is not yet active, so the tap after the warning goes on to close, and a scene without a
    // bubble closes at once.
    const bool ready = (warning != nullptr && warning->IsReadyToShow()) ||
                       (_eventProgress != nullptr && _eventProgress->IsReadyToShow());
    if (bubble != nullptr && !bubbleShowing && ready) {
        SetBubbleActive(true);
        return;
    }
    BaseWindow::OnCloseClick();
    // Default settings stand in while the manager is not initialised, so GameOver receives a
    // LevelSettings argument in every case.
    level::LevelSettings settings;
    if (_levelSettingsManager->IsInitialized()) settings = _levelSettingsManager->GetLevelSettings();
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile != nullptr && profile->GetTypeLevel() == save::ELevelType::Strike5) {
        // Reset ahead of the state changes, so GameOver and Menu are entered with the streak
        // already started again.
        if (_eventProgress != nullptr) _eventProgress->ResetEventProgress();
        _gameFlow->ChangeState(save::GameState::GameOver, {settings});
        _gameFlow->ChangeState(save::GameState::Menu);
        return;
    }
    _gameFlow->ChangeState(save::GameState::GameOver, {settings});
}

void FailWindow::OnHideBegin() {
    // Reached on every hide, whether by closing or by an offer. Only a player who has tapped
    // neither buy nor ad gets an interstitial.
    if (!_isRewardButtonClicked && _adSystem != nullptr) _adSystem->TryShowInterstitial();
    BaseWindow::OnHideBegin();
    SetBubbleActive(false);
}

// The offered seconds alone: the try count has no influence, and the 3 seconds added in
// OnShowBegin are not included, so 15 gives 15.0.
float FailWindow::GetExtraTimeValue(int /*tryCount*/, int abTestTime) { return static_cast<float>(abTestTime); }

// An empty list is invalid. It needs its own test because all_of answers true for an empty range.
bool FailWindow::IsGoalSlotSettingsValid(const std::vector<GoalSlotSettings>& slots) {
    return !slots.empty() && std::all_of(slots.begin(), slots.end(), [](const GoalSlotSettings& s) { return s.IsValid(); });
}

// Names the scene references only. The injected collaborators come from Construct, and the state
// of a show is set up in OnShowBegin.
void FailWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_goalSlotSettings", _goalSlotSettings);
    fields.Field("_adButton", _adButton);
    fields.Field("_buyButton", _buyButton);
    fields.Field("_buyPrice", _buyPrice);
    fields.Field("_goalsTransform", _goalsTransform);
    fields.Field("_loadingTransform", _loadingTransform);
    fields.Field("_descriptionText", _descriptionText);
    fields.Field("_eventResultBubble", _eventResultBubble);
}

}  // namespace ui
