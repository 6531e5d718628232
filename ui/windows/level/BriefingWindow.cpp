/*
 * Presents the briefing before a level and starts the level from it. Show takes the level from the
 * active save, then SetWindowState lays out goals, boosters, advice, skin and ad offer from one
 * LevelSettings before the base window shows. The hardness and the booster lock of that pass are
 * kept for later clicks. Start checks energy, hides the window and loads the level, from the menu
 * after an optional dialogue and once the window is gone. OnHideComplete undoes the skin and the
 * slot states, which the next show builds on.
 */
#include "ui/windows/level/BriefingWindow.h"

#include "meta/events/IEvent.h"
#include "meta/rewards/IEventManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/menu/events/BriefingWindowChest.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/config/IniFile.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/store/AdSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/AdFailure.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindowJson.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/IEnergyCheck.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/base/RefActive.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace ui {

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using save::GameState;
using save::ELevelType;
using SlotState = EBriefingBoosterSlotState;

// Seconds for one full turn of the loading bar, so it spins at 360 / 1.5 = 240 degrees per second.
constexpr float kBriefingSpinnerTime = 1.5f;
// Scale of the ad button at the end of its flight to the slot; SetAdBooster has to bring it back
// to 1.
constexpr float kFlightScale = 0.2f;
// Seconds the shrinking takes and the least time of the flight path, which gets up to 0.2 more at
// random.
constexpr float kFlightTime = 0.6f;

const char* Bool(bool value) { return value ? "True" : "False"; }

// Picks points in the cube from -1 to 1 until one falls inside the sphere, which keeps the points
// evenly spread. For example (0.9, 0.9, 0) gives 1.62 and is drawn again, while (0.5, 0.5, 0.5)
// gives 0.75 and is returned. The sphere fills about 52% of the cube, so two draws are enough on
// average.
Vector3 InsideUnitSphere(platform::random::IRandomSource& random) {
    while (true) {
        const Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}

// Holds the level load back until the window stops showing. The routine keeps a bare pointer to
// the window over many frames, so it must be stopped before the window goes; Dispose does that
// through StopStateChange.
platform::routines::Routine LoadWhenHidden(const BriefingWindow* window, IGameFlow* flow) {
    // A named local lives in the coroutine frame, so the predicate is still there each time the
    // wait tests it.
    auto showing = [window] { return window->IsShowing(); };
    co_await platform::routines::WaitWhile(showing);
    flow->ChangeState(GameState::LevelLoading);
}

}  // namespace

// Passes one skin's fields to the visitor under fixed names. Hard is the key SetWindowSkin
// searches by: 1 or 2 for the hard levels, 0 for the plain skin it falls back to.
void DescribeFields(platform::engine::FieldVisitor& fields, BriefingWindow::BriefingWindowSkin& skin) {
    fields.Field("Hard", skin.Hard);
    fields.Field("WindowBackground", skin.WindowBackground);
    fields.Field("CloseImage", skin.CloseImage);
    fields.Field("HeaderMaterial", skin.HeaderMaterial);
}

// Stores the services. Those taken as pointers may be null and are tested before use; those taken
// by reference are used without a test.
void BriefingWindow::Construct(WindowManager& windowManager, app::AsyncManager* asyncManager,
                               meta::IBoosterManager& boosterManager, IBriefingBoosterManager& boosters,
                               IRewardedAds* adSystem, analytics::AnalyticsGlobalContext* analyticsGlobalContext,
                               IEnergyCheck& energyManager, IGameFlow& gameFlow,
                               level::LevelSettingsManager& levelSettingsManager, IUIIconLocator* uiIconLocator,
                               IBeforeLevelDialogue* dialogueSystem, meta::IEventManager* eventManager) {
    _eventManager = eventManager;
    _asyncManager = asyncManager;
    _boosterManager = &boosterManager;
    _boosters = &boosters;
    _adSystem = adSystem;
    _analyticsGlobalContext = analyticsGlobalContext;
    _energyManager = &energyManager;
    _gameFlow = &gameFlow;
    _levelSettingsManager = &levelSettingsManager;
    _uiIconLocator = uiIconLocator;
    _dialogueSystem = dialogueSystem;
    // The size has to be read before SetWindowSkin first stretches the panel, because it is what a
    // plain level and each hide return to.
    if (_windowRectTransform != nullptr) _defaultWindowSize = _windowRectTransform->sizeDelta();
    windowManager.RegisterWindow(*this);
}

// Hooks up the buttons and slots that are present; a layout without one of them still works. The
// handlers capture this, and their tokens are kept in _clicks until Dispose.
void BriefingWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* ad = _adBoosterButton.Get()) {
        // The resting place is taken once, before a flight can move the button, and SetAdBooster
        // puts the button back there.
        _adBoosterStartPosition = ad->transform().position();
        _clicks.push_back(ad->onClick().Add([this] { OnAdBoosterClick(); }));
    }
    if (UIButton2022* start = _startButton.Get()) _clicks.push_back(start->onClick().Add([this] { OnStartClick(); }));
    if (UIButton2022* info = _infoButton.Get()) _clicks.push_back(info->onClick().Add([this] { OnInfoClick(); }));
    for (const auto& slot : _boosterSlots) {
        if (BriefingBoosterSlot* found = slot.Get()) found->Initialize();
    }
}

void BriefingWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    // A load still waiting for the hide would read this window after its end, so it is stopped
    // here.
    StopStateChange();
}

// Resolves the level first, then fills the window, then lets the base class show it.
// SetWindowState reads _levelType, _currentLevel and _currentParams, so these must be set before
// it runs.
void BriefingWindow::Show(std::vector<std::any> args) {
    // No arguments means default parameters. A first argument of another type makes any_cast throw
    // std::bad_any_cast, so callers must pass a WindowParams. It is copied here because args is
    // moved into the base call below.
    _currentParams = args.empty() ? WindowParams{} : std::any_cast<const WindowParams&>(args.front());
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    _levelType = profile != nullptr ? profile->GetTypeLevel() : ELevelType::Current;
    if (profile == nullptr) {
        if (_logSystem != nullptr) _logSystem->LogError("[BriefingWindow] Save storage is NULL, current level is 1");
        // Levels count from zero in this window, so 0 is the level the player sees as 1.
        _currentLevel = 0;
    } else {
        switch (_levelType) {
            case ELevelType::Current:
            case ELevelType::Previous: _currentLevel = profile->GetCurrentLevel(); break;
            case ELevelType::Random: _currentLevel = profile->GetRandomLevel(); break;
            case ELevelType::Strike5: _currentLevel = profile->GetStrikeLevel(); break;
            case ELevelType::Halloween: _currentLevel = profile->GetHalloweenLevel(); break;
            default:
                if (_logSystem != nullptr) {
                    _logSystem->LogError("[BriefingWindow] Unknown levelType " +
                                         std::to_string(static_cast<int>(_levelType)));
                }
                _currentLevel = profile->GetCurrentLevel();
        }
    }
    SetWindowState(_currentParams.IsChallenge);
    SetEventChests();
    BaseWindow::Show(std::move(args));
    // Paired with the true that Hide fires: the play button is off for as long as the briefing is
    // up.
    if (_signalBus != nullptr) _signalBus->TryFire(EnablePlayButtonSignal{false});
}

// Fills the chests in order from the active events that collect items on a level. With three such
// events and two chests the third event is not shown; with one event the second chest is hidden.
void BriefingWindow::SetEventChests() {
    std::vector<std::shared_ptr<meta::IEvent>> running;
    if (_eventManager != nullptr) {
        if (const auto current = _eventManager->GetCurrentEvents()) {
            for (const auto& event : *current) {
                if (event != nullptr && event->GetEventState() == meta::EEventState::Active &&
                    dynamic_cast<const meta::IEventCollectItemOnLevel*>(event.get()) != nullptr) {
                    running.push_back(event);
                }
            }
        }
    }
    for (std::size_t i = 0; i < _eventChests.size(); ++i) {
        BriefingWindowChest* chest = _eventChests[i].Get();
        if (chest == nullptr) continue;
        const bool shown = i < running.size();
        chest->gameObject().SetActive(shown);
        chest->SetVisibility(shown, false);
        if (!shown) continue;
        // Cannot be null: the loop above let in just those events for which this same cast
        // succeeded.
        const auto* collect = dynamic_cast<const meta::IEventCollectItemOnLevel*>(running[i].get());
        if (const meta::EventSkin* skin = running[i]->GetSkin()) chest->SetAnimation(skin->Animation);
        chest->SetProgress(collect->GetCurrentCount(), collect->GetMaximumCount());
    }
}

// Order matters here. The lock flag must be set before the boosters, the advice and the ad offer
// ask IsLockedForLevel, and the advice must follow ReinitializeBoosters, which sets every slot up
// with its advice off.
void BriefingWindow::SetWindowState(bool isChallenge) {
    for (const auto& icon : _goalIcons) {
        if (auto* image = icon.Get()) image->gameObject().SetActive(false);
    }
    LoadingGoals(true);
    level::LevelSettings settings;
    // Stands in when the manager has nothing loaded: the level is right and the rest keeps its
    // defaults. Otherwise the whole struct is replaced, so settings.Level then comes from the
    // manager and not from _currentLevel.
    settings.Level = _currentLevel;
    if (_levelSettingsManager->IsInitialized()) {
        settings = _levelSettingsManager->GetLevelSettings();
    } else if (_logSystem != nullptr) {
        _logSystem->LogError("[BriefingWindow] No level settings loaded for level " + std::to_string(_currentLevel));
    }
    _hard = settings.Hard;
    _productionVanLocked = settings.ProductionVanBoosterLocked;
    LoadingGoals(false);

    SetGoals(settings);
    ReinitializeBoosters(settings);
    SetRecommendedBooster(isChallenge, settings);
    SetWindowSkin(isChallenge, settings.Hard);
    SetAdBooster(settings);
    // A Strike5 level shows the number its caller passed in; the other types show the zero-based
    // level plus one, so level 11 reads as 12.
    const int number = _levelType == ELevelType::Strike5 ? _currentParams.HeaderLevelNumber : _currentLevel + 1;
    if (auto* text = _levelNumberValue.Get()) text->SetText(std::to_string(number));
}

// Starts or stops the spinner. Stopping is harmless when nothing spins, which lets Hide call it
// without a check.
void BriefingWindow::LoadingGoals(bool loading) {
    SceneObject* bar = _loadingBar.Get();
    if (loading) {
        if (_loadingBarSequence.IsActive()) _loadingBarSequence.Complete(true);
        if (bar != nullptr) {
            _loadingBarSequence = platform::tween::Tween::Sequence();
            _loadingBarSequence.SetTarget(bar);
            // The turn ends at the angle it began with, so FastBeyond360 is needed to make it go
            // all the way round. Linear easing keeps the speed even where one loop meets the next.
            _loadingBarSequence
                .Append(platform::tween::DOLocalRotate(bar->transform(), {0, 0, -360}, kBriefingSpinnerTime,
                                                       platform::tween::RotateMode::FastBeyond360)
                            .SetEase(platform::tween::Ease::Linear))
                .SetLoops(-1, platform::tween::LoopType::Restart);
        }
    } else {
        // The sequence loops without end, so it has to be killed; the angle is then reset so that
        // the next spin starts upright.
        if (_loadingBarSequence.IsActive()) _loadingBarSequence.Kill();
        if (bar != nullptr) bar->transform().SetLocalEulerAngles({0, 0, 0});
    }
    if (bar != nullptr) bar->SetActive(loading);
}

// Asks for one icon per goal and shows it when its sprite arrives. Until then the icon stays
// hidden, as SetWindowState left it, and it stays so if there is no icon locator.
void BriefingWindow::SetGoals(const level::LevelSettings& settings) {
    // Numbers this set-up. An answer that carries an older number belongs to an earlier briefing
    // and is dropped, so it cannot put its icon over the goals of the present level.
    const int serial = ++_goalRequestSerial;
    for (std::size_t i = 0; i < _goalIcons.size(); ++i) {
        platform::ui::Image* icon = _goalIcons[i].Get();
        if (icon == nullptr) continue;
        if (i >= settings.GoalDefinitions.size()) {
            icon->gameObject().SetActive(false);
            continue;
        }
        app::IniFile ini;
        // A goal definition is the body of an ini section without a header, so one is put in front
        // to make it parse. The name just has to match the lookup on the next line.
        ini.LoadText("[tmp]\n" + settings.GoalDefinitions[i]);
        const app::IniSection& section = ini["tmp"];
        if (section.ContainsKey("hidden") && section["hidden"].ToBool(false)) {
            icon->gameObject().SetActive(false);
            continue;
        }
        if (_uiIconLocator == nullptr) continue;
        // The callback holds a reference it resolves on arrival, not the raw pointer, as the image
        // may be gone by then.
        platform::engine::ObjectRef<platform::ui::Image> ref = _goalIcons[i];
        std::weak_ptr<const void> life = Life();
        _uiIconLocator->GetIconToStringAsync(section["icon"].GetString(),
                                             [this, ref, life, serial](const std::string& sprite) {
                                                 // The life test must come first: reading
                                                 // _goalRequestSerial goes through this, which is
                                                 // invalid once the window has ended.
                                                 if (life.expired() || serial != _goalRequestSerial) return;
                                                 if (auto* image = ref.Get()) {
                                                     image->SetSprite(sprite);
                                                     image->gameObject().SetActive(true);
                                                 }
                                             });
    }
}

// True for the one booster a level can lock by its settings. The slots, the advice and the ad
// reward all ask here, so that none of them offers what the level forbids.
bool BriefingWindow::IsLockedForLevel(core::BoosterType type) const {
    return _productionVanLocked && type == core::BoosterType::ProductionVan;
}

// Pairs slots and boosters by index. A slot beyond the end of the booster list is set up without a
// booster and locked.
void BriefingWindow::ReinitializeBoosters(const level::LevelSettings& settings) {
    const std::vector<meta::IBooster*> boosters = _boosterManager->GetBonuses();
    for (std::size_t i = 0; i < _boosterSlots.size(); ++i) {
        BriefingBoosterSlot* slot = _boosterSlots[i].Get();
        if (slot == nullptr) continue;
        if (i >= boosters.size()) {
            slot->Reinitialize(settings.Level, _levelType, nullptr, true, false);
            continue;
        }
        const core::BoosterType type = boosters[i]->BalanceSettings().Type;
        slot->Reinitialize(settings.Level, _levelType, boosters[i], IsLockedForLevel(type), false);
        // A booster won by an ad stays chosen if the briefing is shown again before the level
        // loads. False means the player cannot undo that selection.
        if (_promoBoosterType != core::BoosterType::None && _promoBoosterType == type) slot->Select(false);
    }
}

BriefingBoosterSlot* BriefingWindow::FirstSlotOf(core::BoosterType type) const {
    for (const auto& ref : _boosterSlots) {
        BriefingBoosterSlot* slot = ref.Get();
        if (slot != nullptr && slot->Type() == type) return slot;
    }
    return nullptr;
}

// A booster named by the caller is selected outright, though the player may undo it, and no advice
// is worked out. Otherwise one slot may be marked as advised, which leaves it unselected.
void BriefingWindow::SetRecommendedBooster(bool isChallenge, const level::LevelSettings& settings) {
    if (_currentParams.RecommendedBooster) {
        if (BriefingBoosterSlot* slot = FirstSlotOf(_currentParams.RecommendedBooster->BoosterType)) slot->Select(true);
        return;
    }
    const core::BoosterType advice = GetAdviceBooster(isChallenge, settings.Hard, settings);
    if (advice == core::BoosterType::None) return;
    if (BriefingBoosterSlot* slot = FirstSlotOf(advice)) slot->SetAdvice(true);
}

// Chooses the booster to advise, or None. Advice is given after at least one failure on the level,
// or on a hard level that is not a challenge. A new choice is written to the save, so later shows
// of the level repeat it while that booster is in stock.
core::BoosterType BriefingWindow::GetAdviceBooster(bool isChallenge, int hard, const level::LevelSettings& settings) {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return core::BoosterType::None;
    const int fails = profile->GetFailLevelCount(settings.Level, ELevelType::Current);
    if (!(fails >= 1 || (hard >= 1 && !isChallenge))) return core::BoosterType::None;

    std::vector<const meta::IBooster*> candidates;
    for (const meta::IBooster* booster : _boosterManager->GetBonuses()) {
        const meta::BoosterBalanceSettings& balance = booster->BalanceSettings();
        // A booster becomes a candidate on the level after its unlock level: with UnlockLevel 5 it
        // is skipped on level 5 and taken on level 6. On level 5 itself ShowBoosterTutorial deals
        // with it.
        if (balance.UnlockLevel >= settings.Level || IsLockedForLevel(balance.Type)) continue;
        candidates.push_back(booster);
    }
    if (candidates.empty()) return core::BoosterType::None;
    int maxCount = 0;
    for (const meta::IBooster* booster : candidates) maxCount = std::max(maxCount, booster->Settings().CountBooster);
    const bool allEqual = std::all_of(candidates.begin(), candidates.end(), [maxCount](const meta::IBooster* b) {
        return b->Settings().CountBooster == maxCount;
    });
    const auto stored = profile->GetBriefingRecommendedBooster<BriefingRecommendedBooster>();
    // The remembered advice counts for its own level alone and lapses when its stock reaches zero;
    // a new one is then chosen below.
    if (stored.Level == settings.Level && _boosterManager->GetBoosterCount(stored.BoosterType) != 0) {
        return stored.BoosterType;
    }
    // Nothing is in stock, so there is nothing to advise. Past this point maxCount is above zero
    // and some candidate holds it, which is why chosen cannot stay null.
    if (maxCount == 0) return core::BoosterType::None;
    const meta::IBooster* chosen = nullptr;
    // Equal stocks are settled by a random draw; otherwise the first booster with the largest
    // stock wins. Counts of 3, 3, 3 draw one of the three, while 2, 5, 5 give the second.
    if (allEqual) {
        const int index = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(candidates.size()));
        chosen = candidates[static_cast<std::size_t>(index)];
    } else {
        for (const meta::IBooster* booster : candidates) {
            if (booster->Settings().CountBooster == maxCount) {
                chosen = booster;
                break;
            }
        }
    }
    BriefingRecommendedBooster record;
    record.Level = settings.Level;
    record.BoosterType = chosen->BalanceSettings().Type;
    profile->SetBriefingRecommendedBooster(record);
    return record.BoosterType;
}

// Offers the ad booster when the game is in the menu, some booster is unlocked and allowed on the
// level, the ad is ready and the level has no promo booster yet. The button is also restored from
// an earlier flight, whether or not it is shown.
void BriefingWindow::SetAdBooster(const level::LevelSettings& settings) {
    UIButton2022* button = _adBoosterButton.Get();
    const bool isMenu = _gameFlow->GetCurrentState() == GameState::Menu;
    bool isAnyBoosterUnlocked = false;
    for (const meta::IBooster* booster : _boosterManager->GetBonuses()) {
        const core::BoosterType type = booster->BalanceSettings().Type;
        if (booster->BalanceSettings().UnlockLevel < _currentLevel && !IsLockedForLevel(type)) {
            isAnyBoosterUnlocked = true;
        }
    }
    const bool isAdSystemReady = _adSystem != nullptr && _adSystem->IsInitialized() &&
                                 _adSystem->IsAdBoosterRewardReadyToShow(_currentLevel, settings);
    const bool isPromoExists = _boosters->CheckPromoBooster(_currentLevel);
    const bool isActive = isMenu && isAnyBoosterUnlocked && isAdSystemReady && !isPromoExists;
    if (button != nullptr) {
        // The flight must end before the position and scale are reset, or it would go on moving
        // the button away.
        if (_adBoosterSequence.IsActive()) _adBoosterSequence.Kill();
        // A flight left the button small; each set-up shows it whole again.
        button->transform().SetPosition(_adBoosterStartPosition);
        button->transform().SetLocalScale({1, 1, 1});
        button->SetInteractable(true);
        button->gameObject().SetActive(isActive);
    }
    if (_logSystem != nullptr) {
        _logSystem->LogTrace(std::string("[BriefingWindow][ADBOOSTER] isActive: ") + Bool(isActive) + " " +
                             "isMenu: " + Bool(isMenu) + " " + "isAnyBoosterUnlocked: " + Bool(isAnyBoosterUnlocked) +
                             " " + "isAdSystemReady: " + Bool(isAdSystemReady) + " " +
                             "isPromoExists: " + Bool(isPromoExists));
    }
}

void BriefingWindow::SetStartInteractable(bool interactable) {
    if (UIButton2022* close = _clsButton.Get()) close->SetInteractable(interactable);
    if (UIButton2022* start = _startButton.Get()) start->SetInteractable(interactable);
}

// Draws from the boosters that pass the same unlock and lock test as in SetAdBooster, so the offer
// and the reward agree. None means no booster qualifies.
core::BoosterType BriefingWindow::GetRandomBooster() const {
    // A booster the level locks is left out: its slot could not show it selected.
    std::vector<core::BoosterType> candidates;
    for (const meta::IBooster* booster : _boosterManager->GetBonuses()) {
        const core::BoosterType type = booster->BalanceSettings().Type;
        if (booster->BalanceSettings().UnlockLevel < _currentLevel && !IsLockedForLevel(type)) {
            candidates.push_back(type);
        }
    }
    if (candidates.empty()) return core::BoosterType::None;
    const int index = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)];
}

// Plays the ad for a booster drawn beforehand, then flies the button to that booster's slot and
// grants it on arrival. The slot and the button may be missing, in which case the grant follows at
// once.
void BriefingWindow::OnAdBoosterClick() {
    if (_adSystem == nullptr) return;
    const core::BoosterType type = GetRandomBooster();
    if (type == core::BoosterType::None) return;
    // Start and close stay disabled while the ad and the flight run, so these buttons cannot take
    // the window away before the reward is booked. A failed ad, an error or GrantAdBooster enables
    // them again.
    SetStartInteractable(false);
    std::weak_ptr<const void> life = Life();
    _adSystem->ShowAdBoosterReward({{core::EnumToString(type), 1}})
        .Then([this, life, type](AdShowResult result) {
            if (life.expired()) return;
            UIButton2022* button = _adBoosterButton.Get();
            if (result != AdShowResult::Success) {
                SetStartInteractable(true);
                // An ad that brought no reward leaves the offer up for another try.
                if (button != nullptr) button->gameObject().SetActive(true);
                return;
            }
            if (_analyticsGlobalContext != nullptr) _analyticsGlobalContext->SetAdBoostUsed(true);
            BriefingBoosterSlot* slot = FirstSlotOf(type);
            if (button == nullptr || slot == nullptr) {
                // No slot to fly to: the booster is granted all the same.
                if (button != nullptr) button->gameObject().SetActive(false);
                GrantAdBooster(type, slot);
                return;
            }
            // The button is still visible during its flight and must not start a second ad.
            button->SetInteractable(false);
            platform::engine::Transform& from = button->transform();
            const Vector3 target = slot->transform().position();
            const Vector3 middle = (from.position() + target) * 0.5f;
            auto& random = platform::random::GlobalRandom::Get();
            // The path bends through a point two units above the midpoint, shifted by up to 20
            // units in a random direction. From (0, 0, 0) to (10, 4, 0) the midpoint is (5, 2, 0)
            // and the bend lies around (5, 4, 0).
            const Vector3 p1 = middle + Vector3::up() * 2.0f + InsideUnitSphere(random) * 20.0f;
            // Between 0.6 and 0.8 seconds, so never shorter than the shrinking; the sequence
            // completes when the button reaches the slot.
            const float moveTime = kFlightTime + 0.2f * random.Value();
            platform::engine::ObjectRef<BriefingBoosterSlot> slotRef(slot);
            _adBoosterSequence = platform::tween::Tween::Sequence();
            _adBoosterSequence.SetTarget(&button->gameObject());
            _adBoosterSequence.Append(platform::tween::DOScale(from, kFlightScale, kFlightTime))
                .Insert(0, platform::tween::DOPath(from, {p1, target}, moveTime, platform::tween::PathType::CatmullRom, 10))
                .OnComplete([this, type, slotRef] {
                    if (UIButton2022* flown = _adBoosterButton.Get()) {
                        flown->gameObject().SetActive(false);
                        flown->SetInteractable(true);
                    }
                    // The slot is looked up again on arrival; GrantAdBooster accepts null and then
                    // grants without selecting.
                    GrantAdBooster(type, slotRef.Get());
                });
        })
        .Catch([this, life](std::exception_ptr error) {
            if (life.expired()) return;
            SetStartInteractable(true);
            const AdFailure failure = DescribeAdFailure(error);
            if (_gameAnalyticsGroup != nullptr) {
                _gameAnalyticsGroup->AdException(meta::EAdPlacement::RandomBooster, failure.Code, failure.Message);
            }
            if (_logSystem == nullptr) return;
            _logSystem->LogError(failure.Message.empty() ? std::string("[BriefingWindow] Ad booster: unknown error")
                                                         : "[BriefingWindow] Ad booster: " + failure.Message);
        });
}

// Books the reward. The stock is raised before the slot is selected, since a slot without stock is
// in its buying state. The promo is noted for this level, and SetAdBooster asks about it before it
// offers another ad.
void BriefingWindow::GrantAdBooster(core::BoosterType type, BriefingBoosterSlot* slot) {
    SetStartInteractable(true);
    _boosters->IncreaseBoosterCount(type, 1);
    _boosters->SetPromoBooster(type, _currentLevel);
    if (_saveManager != nullptr) _saveManager->Save(false);
    if (slot != nullptr) slot->Select(false);
    // Lets ReinitializeBoosters select the booster again on a later show; LoadLevel clears it.
    _promoBoosterType = type;
}

void BriefingWindow::OnShowComplete() { ShowBoosterTutorial(); }

// Gives one free booster on the level that unlocks it, if the player has none. With UnlockLevel 7
// and level 7 a count of 0 becomes 1, and a second show finds 1 and adds nothing. A booster
// without a slot, or one already selected, is passed over.
void BriefingWindow::ShowBoosterTutorial() {
    if (_levelType != ELevelType::Current) return;
    for (const meta::IBooster* booster : _boosterManager->GetBonuses()) {
        if (booster->BalanceSettings().UnlockLevel != _currentLevel) continue;
        const core::BoosterType type = booster->BalanceSettings().Type;
        BriefingBoosterSlot* slot = FirstSlotOf(type);
        if (slot == nullptr || slot->State() == SlotState::Selected) continue;
        if (_boosterManager->GetBoosterCount(type) == 0) _boosters->IncreaseBoosterCount(type, 1);
    }
}

// Dresses the window for the hardness: 1 and 2 have their own look, and other values give the
// plain one. OnHideComplete calls it with 0 to undo a hard look.
void BriefingWindow::SetWindowSkin(bool isChallenge, int hard) {
    int index = 0;
    platform::ui::RectTransform* panel = _windowRectTransform;
    if (hard == 1 || hard == 2) {
        index = hard;
        if (auto* multiply = _rewardMultiplyValue.Get()) multiply->SetText(hard == 1 ? "x2" : "x3");
        if (panel != nullptr) {
            const platform::engine::Vector2 size = panel->sizeDelta();
            // The extra height is added to the present size, not to the default, so a plain pass
            // must come between two hard ones. With an extra height of 100, two hard passes in a
            // row would add 200.
            panel->SetSizeDelta({size.x, size.y + static_cast<float>(_windowOverHeight)});
        }
    } else if (panel != nullptr) {
        panel->SetSizeDelta(_defaultWindowSize);
    }
    const BriefingWindowSkin* skin = nullptr;
    for (const BriefingWindowSkin& candidate : _skins) {
        if (candidate.Hard == index) {
            skin = &candidate;
            break;
        }
    }
    // Without a skin for this hardness the plain one is used; if that is missing too, the images
    // and materials stay as they are.
    if (skin == nullptr) {
        for (const BriefingWindowSkin& candidate : _skins) {
            if (candidate.Hard == 0) {
                skin = &candidate;
                break;
            }
        }
    }
    if (skin != nullptr) {
        // The skins' frames are cut alike: a new one keeps the template's slicing.
        auto reskin = [](platform::ui::Image* image, const std::string& sprite) {
            if (image == nullptr || image->sprite() == sprite) return;
            const platform::engine::Vector4 border = image->spriteBorder();
            image->SetSprite(sprite);
            image->SetSpriteBorder(border);
        };
        reskin(_windowBackground.Get(), skin->WindowBackground);
        reskin(_windowCloseImage.Get(), skin->CloseImage);
        if (auto* text = _levelText.Get()) text->material().SetName(skin->HeaderMaterial);
        if (auto* text = _levelNumberValue.Get()) text->material().SetName(skin->HeaderMaterial);
    }
    // A challenge shows the first info picture however hard the level is, in line with
    // OnInfoClick, which also tests for a challenge first.
    const std::size_t infoIndex = isChallenge ? 0 : static_cast<std::size_t>(index);
    if (auto* info = _infoImage.Get(); info != nullptr && infoIndex < _infoSprites.size()) {
        info->SetSprite(_infoSprites[infoIndex]);
    }
    const bool isHard = hard == 1 || hard == 2;
    if (UIButton2022* info = _infoButton.Get()) info->gameObject().SetActive(isChallenge || isHard);
    SetActive(_hardContent, isHard);
    SetActive(_hard1Content, hard == 1);
    SetActive(_hard2Content, hard == 2);
    // The multiplier text may have been set above, but a challenge keeps it hidden.
    SetActive(_rewardMultiply, isHard && !isChallenge);
}

void BriefingWindow::ShowInfoDialog(const char* header, const char* description) {
    ShowOkDialog(*_windowManager, header, description);
}

void BriefingWindow::OnInfoClick() {
    if (_currentParams.IsChallenge) {
        ShowInfoDialog("ui.window.challenge", "ui.window.challenge.description");
    } else if (_hard == 1) {
        ShowInfoDialog("ui.window.briefing.hard1", "ui.window.briefing.hard1.description");
    } else if (_hard == 2) {
        ShowInfoDialog("ui.window.briefing.hard2", "ui.window.briefing.hard2.description");
    }
}

// Reports whether a slot was advised and whether an advised one was selected. A booster named in
// the window parameters is selected without being marked as advice. Unlimited use is a state of
// its own and does not count as selected.
void BriefingWindow::RecordRecommendationUse() {
    if (_analyticsGlobalContext == nullptr) return;
    bool isUsed = false;
    bool isAnyBoosterRecommended = false;
    for (const auto& ref : _boosterSlots) {
        const BriefingBoosterSlot* slot = ref.Get();
        if (slot == nullptr || !slot->IsAdvice()) continue;
        isAnyBoosterRecommended = true;
        if (slot->State() == SlotState::Selected) isUsed = true;
    }
    _analyticsGlobalContext->SetUsedRecommendedBooster(isUsed, isAnyBoosterRecommended);
}

// Handles two ways in. From Gameplay or GameOver the level loads at once with no dialogue; from
// the menu it goes through TryShowDialogueBeforeLevel and LoadLevel. Other states ignore the
// click.
void BriefingWindow::OnStartClick() {
    const GameState state = _gameFlow->GetCurrentState();
    if (state == GameState::Gameplay || state == GameState::GameOver) {
        if (_energyManager->HasEnergy()) {
            UIButton2022* ad = _adBoosterButton.Get();
            if (ad != nullptr && ad->gameObject().activeSelf() && _adSystem != nullptr) _adSystem->OnAdBoosterSkip();
            // Must come before the hide, which resets the slots this reads.
            RecordRecommendationUse();
            _windowManager->Hide(*this);
            _gameFlow->ChangeState(GameState::LevelLoading);
            return;
        }
        _windowManager->Hide(*this);
        // The dialog's callback takes the flow pointer alone, so it does not depend on this
        // window, which is hidden by then.
        IGameFlow* flow = _gameFlow;
        ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.lifes.empty", true,
                     [flow] { flow->ChangeState(GameState::Menu); });
        return;
    }
    if (state != GameState::Menu) return;
    if (!_energyManager->HasEnergy()) {
        _windowManager->Hide(*this);
        _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.lifes.empty")});
        return;
    }
    // Recorded now: the hide sets every slot to Locked before the level loads.
    RecordRecommendationUse();
    _windowManager->Hide(*this);
    // When a dialogue is shown, it calls LoadLevel itself; calling it here as well would start the
    // level behind the dialogue.
    if (!TryShowDialogueBeforeLevel()) LoadLevel();
}

// Returns true if a dialogue has taken over and will load the level through its callback, false if
// the caller must load it. Dialogues exist for the Current and Halloween types, below MaxLevel:
// with a maximum of 100, level 99 may have one and level 100 not. Without a save the group is A.
bool BriefingWindow::TryShowDialogueBeforeLevel() {
    if (_dialogueSystem == nullptr || _gameFlow->GetCurrentState() != GameState::Menu) return false;
    if (_levelType != ELevelType::Current && _levelType != ELevelType::Halloween) return false;
    if (_currentLevel >= _dialogueSystem->MaxLevel()) return false;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const core::GameLevelGroup group = profile != nullptr ? profile->GetLevelGroup() : core::GameLevelGroup::A;
    std::string id;
    if (!_dialogueSystem->TryGetDialogue(_currentLevel, group, _levelType, id)) return false;
    _dialogueSystem->ShowDialogue(id, [this] { LoadLevel(); });
    return true;
}

// Stops a pending load, if there is one, and empties the handle so that a second call does
// nothing.
void BriefingWindow::StopStateChange() {
    if (_asyncManager != nullptr && !_stateChange.IsEmpty()) _asyncManager->StopRoutine(_stateChange);
    _stateChange = {};
}

// Loads the level once the window is hidden, or at once if no async manager is there to run the
// wait. An earlier wait is stopped first, so that the state changes once.
void BriefingWindow::LoadLevel() {
    StopStateChange();
    // The promo belongs to the level now starting; kept longer, it would be selected again in the
    // next briefing.
    _promoBoosterType = core::BoosterType::None;
    if (_asyncManager == nullptr) {
        _gameFlow->ChangeState(GameState::LevelLoading);
        return;
    }
    _stateChange = _asyncManager->StartRoutine(LoadWhenHidden(this, _gameFlow));
}

void BriefingWindow::OnCloseClick() {
    BaseWindow::OnCloseClick();
    const GameState state = _gameFlow->GetCurrentState();
    // After a played level there is nothing behind the briefing to return to, so closing it leads
    // to the menu. Closed in the menu, it leaves the state alone.
    if (state == GameState::Gameplay || state == GameState::GameOver) _gameFlow->ChangeState(GameState::Menu);
}

void BriefingWindow::Hide() {
    if (_signalBus != nullptr) _signalBus->TryFire(EnablePlayButtonSignal{true});
    // Ends the endless spinner tween, should it still run when the window goes.
    LoadingGoals(false);
    BaseWindow::Hide();
}

// Runs when the hide has finished. It returns the panel to its default height, which the next hard
// level adds to, and locks every slot with undo allowed, which also lifts the ban an ad booster
// had set.
void BriefingWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    SetWindowSkin(false, 0);
    for (const auto& ref : _boosterSlots) {
        if (BriefingBoosterSlot* slot = ref.Get()) slot->SetState(SlotState::Locked, true);
    }
}

// Names the fields for the visitor, after those of the base window. A new field that the visitor
// should see needs its own line here.
void BriefingWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_eventChests", _eventChests);
    fields.Field("_loadingBar", _loadingBar);
    fields.Field("_goalIcons", _goalIcons);
    fields.Field("_boosterSlots", _boosterSlots);
    fields.Field("_levelText", _levelText);
    fields.Field("_levelNumberValue", _levelNumberValue);
    fields.Field("_rewardMultiplyValue", _rewardMultiplyValue);
    fields.Field("_startButton", _startButton);
    fields.Field("_adBoosterButton", _adBoosterButton);
    fields.Field("_infoButton", _infoButton);
    fields.Field("_infoImage", _infoImage);
    fields.Field("_infoSprites", _infoSprites);
    fields.Field("_skins", _skins);
    fields.Field("_windowOverHeight", _windowOverHeight);
    fields.Field("_windowBackground", _windowBackground);
    fields.Field("_windowCloseImage", _windowCloseImage);
    fields.Field("_hardContent", _hardContent);
    fields.Field("_hard1Content", _hard1Content);
    fields.Field("_hard2Content", _hard2Content);
    fields.Field("_rewardMultiply", _rewardMultiply);
}

}  // namespace ui
