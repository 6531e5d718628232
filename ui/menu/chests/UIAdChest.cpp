/*
 * Runs a menu chest that is hidden while its conditions fail, counts down after an opening, then
 * unlocks with an animation and waits for a press. Signals, Tick, the countdown and the end of the
 * opening meet in UpdateState, which picks the state from the saved opening time, the interval and
 * the network clock. From there StartTimer runs the countdown, or Allow plays the unlocking whose
 * callback makes the chest pressable; OnOpenClick then hands over to _opening. These paths share
 * _state, _waitEnd and the routine handle. Construct has to run first, as it supplies the services
 * they read.
 */
#include "ui/menu/chests/UIAdChest.h"

#include "app/flow/GameSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "core/time/TimeSpan.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/store/ads/AdSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/network/NetworkSignals.h"
#include "online/network/NetworkTimeManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/chests/ChestWidgetParts.h"
#include "ui/menu/tabs/SubCanvasComponent.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>

namespace ui {

namespace {

// The longest wait a time span holds, in seconds.
constexpr double kAdChestLongestSpan =
    static_cast<double>(std::numeric_limits<core::TimeSpan::rep>::max() / core::TimeSpan::period::den);

// Seventeen significant digits identify a double exactly. The stream's default of six would log
// 1700000000 as 1.7e+09 and hide the seconds.
std::string AdChestNumber(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

}  // namespace

void UIAdChest::Construct(meta::ChestManager* chestManager, platform::signals::SignalBus& signalBus,
                          CircleFadeUpperground* circleFade, core::ILocalizationSystem* localizationSystem,
                          save::ISaveManager* saveManager, online::INetworkTimeManager* networkTimeManager,
                          meta::AdSystem* adSystem, WindowManager* windowManager, online::INetworkManager* networkManager) {
    _chestManager = chestManager;
    _signalBus = &signalBus;
    _circleFade = circleFade;
    _localizationSystem = localizationSystem;
    _saveManager = saveManager;
    _networkTimeManager = networkTimeManager;
    _adSystem = adSystem;
    _windowManager = windowManager;
    _networkManager = networkManager;
    auto& bus = signalBus;
    // The generic parameter lets one handler serve several signal types. It captures this, so the
    // subscriptions must not outlive the widget; OnDestroy clears them.
    const auto refresh = [this](const auto&) { UpdateState(false); };
    if (bus.IsDeclared<online::NetworkTimeReloadedSignal>()) {
        _subscriptions.push_back(bus.Subscribe<online::NetworkTimeReloadedSignal>([this](const auto&) { OnNetworkTimeReloaded(); }));
    }
    if (bus.IsDeclared<online::NetworkStatusChangedSignal>()) {
        _subscriptions.push_back(bus.Subscribe<online::NetworkStatusChangedSignal>(refresh));
    }
    if (bus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _subscriptions.push_back(bus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
            // Ignored until Initialize has finished. The signal arrives as a pointer, tested
            // before its state is read.
            if (_initialized && s && s->NewGameState == save::GameState::Menu) UpdateState(false);
        }));
    }
    if (bus.IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _subscriptions.push_back(bus.Subscribe<level::LevelSettingsUpdatedSignal>(refresh));
    }
    if (bus.IsDeclared<app::LocalizationChangedSignal>()) {
        _subscriptions.push_back(bus.Subscribe<app::LocalizationChangedSignal>(refresh));
    }
    if (bus.IsDeclared<meta::ChestOpenSignal>()) {
        _subscriptions.push_back(bus.Subscribe<meta::ChestOpenSignal>([this](const meta::ChestOpenSignal& s) {
            // Forcing NotAllowed matters even though the next UpdateState(false) may show the
            // chest again: from WaitingForTimer that call would return early, while from
            // NotAllowed it reads the new opening time and starts a new countdown.
            if (s.ChestType == core::EChestType::AdChest) UpdateState(true);
        }));
    }
    if (bus.IsDeclared<meta::ChestGetSignal>()) {
        _subscriptions.push_back(bus.Subscribe<meta::ChestGetSignal>([this](const meta::ChestGetSignal& s) {
            if (s.ChestType == core::EChestType::AdChest) UpdateState(true);
        }));
    }
    if (bus.IsDeclared<online::ABTestSettingsChangedSignal>()) {
        _subscriptions.push_back(bus.Subscribe<online::ABTestSettingsChangedSignal>(refresh));
    }
    if (devtools::IsDeveloperBuild() && bus.IsDeclared<devtools::DevModeCommandSignal>()) {
        _subscriptions.push_back(bus.Subscribe<devtools::DevModeCommandSignal>([this](const devtools::DevModeCommandSignal& s) {
            if (s.Command != devtools::DevModeCommandSignal::ECommand::RestoreChests) return;
            if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
                const double interval = _chestManager != nullptr ? _chestManager->GetAdChestIntervalInSeconds() : 0;
                // Two intervals back puts the opening clearly past the wait: with an interval of
                // 3600 the elapsed time is 7200, so UpdateState goes on to Allow.
                profile->SetLastTimeAdChestOpened(Now() - 2.0 * interval);
            }
            UpdateState(false);
        }));
    }
}

void UIAdChest::Start() {
    // The button is injected after the widget (its onClick is made then).
    if (UIButton2022* open = OpenButton.Get()) _openClick = open->onClick().Add([this] { OnOpenClick(); });
}

// The flag is raised after the first update, and only the game state handler checks it; the other
// handlers can update the chest earlier.
void UIAdChest::Initialize() {
    UpdateState(false);
    _initialized = true;
}

// The shortcut may dereference _chestManager because Conditions, tested before it, fails when that
// is null. An inactive object does not take the shortcut, so UpdateState can activate it again.
void UIAdChest::Tick() {
    // While it waits, a frame compares the clock with the end of the wait
    // taken when the wait began (the profile's getter builds its key on each
    // read); every other update reads the profile again.
    if (_state == EAdChestState::WaitingForTimer && Conditions() && _chestManager->GetAdChestIntervalInSeconds() != 0 &&
        Now() <= _waitEnd && gameObject().activeSelf()) {
        return;
    }
    UpdateState(false);
}

double UIAdChest::Now() const { return _networkTimeManager != nullptr ? _networkTimeManager->GetTotalSeconds() : 0.0; }

// Without a profile the last opening counts as 0. With a saved 1000, a clock at 900 and an
// interval of 300 it returns 900, so the elapsed time is 0 instead of -100 and the delay worked
// out from it is 300 instead of 400.
double UIAdChest::LastOpening(double now) const {
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const double last = profile != nullptr ? profile->GetLastTimeAdChestOpened() : 0.0;
    // A clock set back, or a save from another device, would wait longer than the interval.
    return std::min(last, now);
}

// A true result also guarantees a profile and non-null managers, which UpdateState and Tick rely
// on when they use _chestManager unchecked. The level must exceed the minimum: with a minimum of
// 10 the chest first appears at level 11.
bool UIAdChest::Conditions() const {
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr || _chestManager == nullptr) return false;
    if (profile->GetCurrentLevel() <= _chestManager->GetAdChestMinimumLevel()) return false;
    if (_networkTimeManager == nullptr || !_networkTimeManager->IsTimeLoaded() || !_networkTimeManager->IsTrustedTime()) {
        return false;
    }
    if (_adSystem == nullptr || !_adSystem->IsInitialized() || !_adSystem->IsAdChestPlacementReady()) return false;
    return _networkManager != nullptr && _networkManager->IsNetworkAviability();
}

void UIAdChest::UpdateState(bool forceDisable) {
    if (forceDisable || !Conditions()) {
        _state = EAdChestState::NotAllowed;
        StopTimer();
        gameObject().SetActive(false);
        return;
    }
    // Activation comes before StartTimer, which launches the countdown only on an object active in
    // the hierarchy.
    gameObject().SetActive(true);
    const double interval = _chestManager->GetAdChestIntervalInSeconds();
    const double now = Now();
    const double last = LastOpening(now);
    // An interval of 0 means no wait at all. The bound is inclusive: with an interval of 3600 and
    // an opening at 10000, the chest still waits at 13600 and unlocks just after.
    if (interval != 0 && now - last <= interval) {
        // A running wait is left alone, so repeated refreshes restart neither the animation nor
        // the countdown.
        if (_state == EAdChestState::WaitingForTimer) return;
        if (auto* bar = TextBar.Get()) bar->SetActive(true);
        SetChestAnimation(_skeletonAnimation.Get(), _notAllowedAnimation, false);
        StopTimer();
        _waitEnd = last + interval;
        StartTimer(last + interval - now);
        return;
    }
    if (auto* bar = TextBar.Get()) bar->SetActive(false);
    // Animation, Allowed and Open are left as they are; otherwise the calls from Tick would replay
    // the unlocking over and over or break into an opening.
    if (_state == EAdChestState::NotAllowed || _state == EAdChestState::WaitingForTimer) Allow();
}

void UIAdChest::Allow() {
    StopTimer();
    _state = EAdChestState::Animation;
    // Numbers each unlocking. If the first is cut short by hiding and a second starts, the state
    // is Animation again, and only 1 against 2 tells the old callback that it is stale.
    const int serial = ++_unlocking;
    platform::anim::SkeletonGraphic* skeleton = _skeletonAnimation.Get();
    platform::anim::TrackEntry* entry = SetChestAnimation(skeleton, _beforeAllowAnimation, false);
    if (entry == nullptr) {
        // Nothing to play: the chest is allowed at once rather than never.
        _state = EAdChestState::Allowed;
        return;
    }
    // Undoes the time scale of 0 that an earlier unlocking left behind, without which this
    // animation would stand still and never complete.
    skeleton->SetTimeScale(1.0f);
    platform::engine::ObjectRef<UIAdChest> self(this);
    entry->Complete = [self, serial](platform::anim::TrackEntry&) {
        UIAdChest* chest = self.Get();
        // Hidden or pressed meanwhile: the state has moved on.
        if (chest == nullptr || chest->_state != EAdChestState::Animation || chest->_unlocking != serial) return;
        platform::anim::SkeletonGraphic* graphic = chest->_skeletonAnimation.Get();
        // Holds the opening animation at its start until the press, when OnOpenClick sets the same
        // animation anew.
        if (SetChestAnimation(graphic, chest->_allowedAnimation, false) != nullptr) graphic->SetTimeScale(0.0f);
        chest->_state = EAdChestState::Allowed;
    };
}

// When no routine can run, the state alone marks the wait and Tick ends it by _waitEnd, so callers
// set _waitEnd first. Otherwise TimerCoroutine sets the state.
void UIAdChest::StartTimer(double delay) {
    if (!gameObject().activeInHierarchy() || !enabled()) {
        _state = EAdChestState::WaitingForTimer;
        return;
    }
    _timerCoroutine = platform::routines::StartRoutine(*this, TimerCoroutine(delay),
                                                       platform::routines::RoutineLifetime::UntilDeactivated);
}

void UIAdChest::StopTimer() {
    platform::routines::StopRoutine(_timerCoroutine);
    _timerCoroutine = {};
}

// Counts in steps of one second for the label only: a delay of 2.5 shows 1.5 first and takes three
// waits to run out. Tick compares the real clock with _waitEnd and may end the wait sooner.
platform::routines::Routine UIAdChest::TimerCoroutine(double delay) {
    _state = EAdChestState::WaitingForTimer;
    double d = delay;
    while (true) {
        if (d <= 0) {
            // This can lead through Allow to StopTimer for this very routine, so nothing but
            // co_return follows.
            UpdateState(false);
            co_return;
        }
        d -= 1.0;
        // The negated comparison also catches NaN, which fails any ordered comparison; neither it
        // nor an oversized value may reach the duration_cast below.
        if (!(std::fabs(d) <= kAdChestLongestSpan)) {
            // Logged before the profile is overwritten, so the line still shows the opening time
            // that led here.
            LogOverflow("std::overflow_error", "the wait does not fit a time span", d);
            if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
                profile->SetLastTimeAdChestOpened(Now());
            }
            co_return;
        }
        if (platform::ui::Text* text = Text.Get(); text != nullptr && _localizationSystem != nullptr) {
            const auto span = std::chrono::duration_cast<core::TimeSpan>(std::chrono::duration<double>(d));
            text->SetText(core::FormatHelper::FormatTimeSpanDHMS(*_localizationSystem, span));
        }
        co_await platform::routines::WaitForSecondsRealtime(1.0);
    }
}

// Reads the opening time straight from the profile, not through LastOpening, so the log shows the
// saved value before it is limited to the present.
void UIAdChest::LogOverflow(const std::string& type, const std::string& message, double delay) {
    const save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const double interval = _chestManager != nullptr ? _chestManager->GetAdChestIntervalInSeconds() : 0;
    std::string line = "[UIAdChest] UIAdChest: " + type + ":" + message + ", ";
    line += "last open time: " + AdChestNumber(profile != nullptr ? profile->GetLastTimeAdChestOpened() : 0.0) + ", ";
    line += "interval: " + AdChestNumber(interval) + ", ";
    line += "network time: " + AdChestNumber(Now()) + ", ";
    line += "delay: " + AdChestNumber(delay);
    line += ",\n";
    core::LogSystem::Error(line);
}

void UIAdChest::OnNetworkTimeReloaded() {
    UpdateState(false);
    StopTimer();
    if (!gameObject().activeInHierarchy()) return;
    const double interval = _chestManager != nullptr ? _chestManager->GetAdChestIntervalInSeconds() : 0;
    const double now = Now();
    // Worked out anew because UpdateState returns early during a wait and would keep an end taken
    // from the old clock. If the wait is already over, the delay is zero or less and the routine
    // calls UpdateState on its first pass.
    _waitEnd = LastOpening(now) + interval;
    StartTimer(_waitEnd - now);
}

void UIAdChest::OnOpenClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    if (_state != EAdChestState::Allowed) {
        ShowChestExplanation(_windowManager, _localizationSystem, "ui.popup.ad_chest.header", "ui.adchest.trylater", "");
        return;
    }
    // Set before the animation starts, so that updates from Tick do not call Allow and a second
    // press gets the explanation instead of another opening.
    _state = EAdChestState::Open;
    platform::anim::SkeletonGraphic* skeleton = _skeletonAnimation.Get();
    platform::anim::TrackEntry* entry = SetChestAnimation(skeleton, _allowedAnimation, false);
    if (entry == nullptr) {
        UpdateState(false);
        return;
    }
    // The callback holds a bare this, unlike the ObjectRef in Allow, and so depends on the Cancel
    // calls in OnDisable and OnDestroy.
    _opening.Play(*skeleton, *entry, _circleFade, [this] { UpdateState(false); });
}

void UIAdChest::OnDisable() {
    _opening.Cancel();
    StopTimer();
}

void UIAdChest::OnDestroy() {
    _opening.Cancel();
    StopTimer();
    _subscriptions.clear();
    _openClick.Reset();
}

// The quoted names are separate from the members, so renaming a member leaves the name the visitor
// sees unchanged.
void UIAdChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_skeletonAnimation", _skeletonAnimation);
    fields.Field("_notAllowedAnimation", _notAllowedAnimation);
    fields.Field("_beforeAllowAnimation", _beforeAllowAnimation);
    fields.Field("_allowedAnimation", _allowedAnimation);
    fields.Field("OpenButton", OpenButton);
    fields.Field("TextBar", TextBar);
    fields.Field("Text", Text);
}

void UIAdChestInstaller::InstallBindings() {
    BindSubCanvasComponent<UIAdChest>(Container(), "Safe/AdChest", "UIAdChestInstaller");
}

}  // namespace ui
