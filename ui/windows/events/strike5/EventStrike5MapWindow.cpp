/*
 * Runs the map window of a five-level streak event. SetParams stores the event, sets up the level
 * buttons and starts an asynchronous background load; OnShowBegin then fills coins and rewards
 * from the stored event and starts the timer that Update drives. So SetParams has to come before
 * the show for the rewards and countdown to have an event. Window signals raise and drop a blocker
 * around the level briefing.
 */
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"

#include "core/logging/LogSystem.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/events/GenericEvent.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IBundleProvider.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/events/strike5/LevelStrike5Button.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/store/StoreViewLayout.h"

#include <chrono>

namespace ui {

using ButtonState = LevelStrike5Button::ButtonState;

void EventStrike5MapWindow::Construct(MenuWindowManager& menuWindowManager,
                                      online::INetworkTimeManager* networkTimeManager, meta::ChestManager* chestManager,
                                      meta::ICoinManager* coinManager, meta::IEnergyManager* energyManager,
                                      meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager,
                                      online::IBundleProvider* bundleProvider) {
    _menuWindowManager = &menuWindowManager;
    _networkTimeManager = networkTimeManager;
    _chestManager = chestManager;
    _coinManager = coinManager;
    _energyManager = energyManager;
    _bonusManager = bonusManager;
    _boosterManager = boosterManager;
    _bundleProvider = bundleProvider;
    menuWindowManager.RegisterWindow(*this);
    // The blocker is made fully opaque once here; from then on only its active state is switched.
    if (platform::ui::CanvasGroup* blocker = _blockContent.Get()) {
        blocker->SetAlpha(1.0f);
        blocker->gameObject().SetActive(false);
    }
}

void EventStrike5MapWindow::Initialize() {
    BaseWindow::Initialize();
    SetBackground(_defaultBackgroundSptite);
    if (UIButton2022* coins = _coinsButton.Get()) _coinsClick = coins->onClick().Add([this] { OnCoinsClick(); });
    if (UIButton2022* open = _rewardsOpenButton.Get()) _openClick = open->onClick().Add([this] { OnRewardsOpenClick(); });
    if (UIButton2022* close = _rewardsCloseButton.Get()) {
        _closeRewardsClick = close->onClick().Add([this] { OnRewardsCloseClick(); });
    }
    // Without a signal bus the buttons still work, but the blocker no longer follows the briefing
    // window.
    if (_signalBus == nullptr) return;
    _windowSignals.push_back(_signalBus->Subscribe<WindowShowSignal>([this](const WindowShowSignal& s) { OnWindowShow(s); }));
    _windowSignals.push_back(_signalBus->Subscribe<WindowHideSignal>([this](const WindowHideSignal& s) { OnWindowHide(s); }));
}

// Drops the click tokens and signal subscriptions that Initialize took, whose handlers capture
// this window.
void EventStrike5MapWindow::Dispose() {
    BaseWindow::Dispose();
    _coinsClick = {};
    _openClick = {};
    _closeRewardsClick = {};
    _windowSignals.clear();
}

// Integer division of the first level by the level count: five levels starting at 25 give 25 / 5 =
// 5, so "Strike5Back5.spriteatlas", and a start at 27 gives the same name. The list must not be
// empty, as both front() and the division need an element; SetParams returns before this call when
// it is.
std::string EventStrike5MapWindow::AtlasName(const std::vector<int>& levels) {
    return "Strike5Back" + std::to_string(levels.front() / static_cast<int>(levels.size())) + ".spriteatlas";
}

EventStrike5MapWindow& EventStrike5MapWindow::SetParams(const WindowParams& params) {
    _isStrikeLoaded = false;
    // Events are compared by pointer, not by id, so a new object with the same id counts as new
    // and loads again. Two null events in a row count as the same.
    const bool load = !_currentParams || _currentParams->Strike5Event != params.Strike5Event;
    core::LogSystem::Info(std::string("[EventStrike5MapWindow] Loading ") +
                          (params.Strike5Event ? params.Strike5Event->GetId() : std::string("Null")) +
                          " Try load: " + (load ? "True" : "False"));
    if (!load) {
        _isStrikeLoaded = true;
        return *this;
    }
    _currentParams = params;
    // The default picture goes up first, so it is what remains if the load brings no sprite.
    SetBackground(_defaultBackgroundSptite);
    // A null event, or one that is not a streak, casts to null and is handled as a streak without
    // levels.
    const auto* streak = dynamic_cast<const meta::IEventStrikeFive*>(params.Strike5Event.get());
    const std::vector<int> noLevels;
    const std::vector<int>& levels = streak != nullptr ? streak->GetAllLevels() : noLevels;
    const int index = streak != nullptr ? streak->GetCurrentLevelIndex() : 0;
    for (std::size_t i = 0; i < _levelButtons.size(); ++i) {
        LevelStrike5Button* button = _levelButtons[i].Get();
        if (button == nullptr) continue;
        // More buttons than levels: the rest have no level to show.
        button->gameObject().SetActive(i < levels.size());
        if (i >= levels.size()) continue;
        // Undoes the lock that Update puts on the buttons when an event is over, since the same
        // buttons serve the next event.
        button->Interactable(true);
        const int at = static_cast<int>(i);
        // With current index 2 of five levels, buttons 0 and 1 are Done, 2 is Current, 3 and 4 are
        // Disabled. An index equal to the level count makes them all Done.
        const ButtonState state = at < index ? ButtonState::Done : at == index ? ButtonState::Current : ButtonState::Disabled;
        button->SetLevel(levels[i], at, state);
    }
    // Past this check the event is known to be non-null, because levels can only come from a
    // successful cast; the dereference for the skin below relies on that.
    if (levels.empty()) {
        core::LogSystem::Error("[EventStrike5MapWindow] Event " +
                               (params.Strike5Event ? params.Strike5Event->GetId() : std::string("Null")) +
                               " has no levels, map on default");
        _isStrikeLoaded = true;
        return *this;
    }
    const std::string atlas = AtlasName(levels);
    core::LogSystem::Info("[EventStrike5MapWindow] AtlasPath " + atlas);
    const meta::EventSkin* skin = params.Strike5Event->GetSkin();
    const std::string sprite = skin != nullptr ? skin->WindowBackground : std::string();
    // With nothing to load from, the map counts as ready on its default picture.
    if (_bundleProvider == nullptr) {
        _isStrikeLoaded = true;
        return *this;
    }
    // Each load carries its own serial. If load 2 starts while load 1 is pending, the result of 1
    // finds _loadSerial at 2 and is dropped without touching the picture or the ready flag.
    const std::uint64_t serial = ++_loadSerial;
    // The callback may run after the window is gone, so it holds an object reference and checks it
    // instead of capturing this.
    platform::engine::ObjectRef<EventStrike5MapWindow> self(this);
    _bundleProvider->GetAtlasFromBundleAsync(
        atlas, [self, serial, atlas, sprite](std::shared_ptr<const platform::engine::SpriteAtlas> loaded) {
            EventStrike5MapWindow* alive = self.Get();
            // A later event's picture is on its way.
            if (alive == nullptr || alive->_loadSerial != serial) return;
            core::LogSystem::Info("[EventStrike5MapWindow] Atlas loaded");
            // A failed atlas, an empty sprite name and a name the atlas lacks all end as null
            // here, which keeps the default picture.
            const std::string* found = loaded != nullptr && !sprite.empty() ? loaded->GetSprite(sprite) : nullptr;
            if (found != nullptr) {
                alive->SetBackground(*found);
            } else {
                core::LogSystem::Error("[EventStrike5MapWindow] Atlas sprite == null " + atlas + " set sprite on default");
            }
            // Set on failure too, so code waiting for IsStrikeLoaded is not held up by a missing
            // picture.
            alive->_isStrikeLoaded = true;
        });
    return *this;
}

void EventStrike5MapWindow::SetBackground(const std::string& sprite) {
    if (platform::ui::Image* image = _backgroundImage.Get()) image->SetSprite(sprite);
}

void EventStrike5MapWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (platform::ui::Text* coins = _coinsValue.Get(); coins != nullptr && _coinManager != nullptr) {
        coins->SetText(FormatCoins(_coinManager->GetCount()));
    }
    // Stays empty without an event or chest manager, and SetRewards still runs, so the rows are
    // refilled and the pop-up closed on every show.
    std::vector<meta::ChestSetItem> rewards;
    if (_currentParams && _currentParams->Strike5Event && _chestManager != nullptr) {
        rewards = _chestManager->GetEventReward(*_currentParams->Strike5Event);
    }
    SetRewards(rewards);
    _isTimerTicking = true;
    // No countdown in progress equals -1, so the first Update after a show writes the timer text
    // even if the seconds have not changed since the last one.
    _shownSeconds = -1;
    if (_windowManager != nullptr && _windowManager->IsShowingWindow<BriefingWindow>()) _windowManager->Hide<BriefingWindow>();
    if (platform::ui::CanvasGroup* blocker = _blockContent.Get()) blocker->gameObject().SetActive(false);
}

core::DateTime EventStrike5MapWindow::Now() const {
    if (_networkTimeManager == nullptr) return {};
    return std::chrono::time_point_cast<std::chrono::milliseconds>(_networkTimeManager->GetUTCDateTimeWithTimeZone());
}

// Complete progress ends the event as well, even when time is left on its clock.
bool EventStrike5MapWindow::IsEventFinished(const meta::IEvent& event) const {
    return event.IsFinished(Now()) || meta::IsProgressComplete(event.GetProgress());
}

void EventStrike5MapWindow::Update() {
    if (!_isShowing || !_isTimerTicking || !_currentParams || !_currentParams->Strike5Event) return;
    const meta::IEvent& event = *_currentParams->Strike5Event;
    if (IsEventFinished(event)) {
        ShowCountdown(0);
        // Stopping the timer makes the zero and the button lock a single step; the next show
        // starts it again.
        _isTimerTicking = false;
        for (const auto& button : _levelButtons) {
            if (LevelStrike5Button* b = button.Get()) b->Interactable(false);
        }
        return;
    }
    // Part seconds are rounded down: 59.9 seconds left reads as 59.
    ShowCountdown(std::chrono::floor<std::chrono::seconds>(event.GetLastTime(Now())).count());
}

void EventStrike5MapWindow::ShowCountdown(std::int64_t seconds) {
    // Update calls this far more often than the second changes, so equal values return before the
    // text is formatted again.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    platform::ui::Text* timer = _timerText.Get();
    if (timer == nullptr || _localizationSystem == nullptr) return;
    timer->SetText(core::FormatHelper::FormatGenericCountDown(*_localizationSystem, std::chrono::seconds(seconds)));
}

void EventStrike5MapWindow::SetRewards(const std::vector<meta::ChestSetItem>& items) {
    FillEventRewardRows(_rewardItemSettings, items, Icons(), _localizationSystem, "EventStrike5MapWindow");
    // New contents always start with the pop-up closed; the player opens it with the rewards
    // button.
    ToggleRewardsContainer(false);
}

void EventStrike5MapWindow::ToggleRewardsContainer(bool visible) {
    if (platform::engine::SceneObject* container = _rewardsContainer.Get()) container->SetActive(visible);
}

// Works as a toggle: a click while the container is active closes it. The close button only ever
// closes.
void EventStrike5MapWindow::OnRewardsOpenClick() {
    const platform::engine::SceneObject* container = _rewardsContainer.Get();
    ToggleRewardsContainer(container == nullptr || !container->activeSelf());
}

void EventStrike5MapWindow::OnRewardsCloseClick() { ToggleRewardsContainer(false); }

void EventStrike5MapWindow::OnCoinsClick() {
    // The map leaves first, through the menu manager if registered there, and then the store opens
    // in the other manager, _windowManager.
    if (_menuWindowManager != nullptr && _menuWindowManager->IsRegistered(*this)) {
        _menuWindowManager->Hide(*this);
    } else {
        Hide();
    }
    if (_windowManager != nullptr) _windowManager->Show<PremiumMarketWindow>();
}

void EventStrike5MapWindow::OnWindowShow(const WindowShowSignal& signal) {
    // The cast picks out the briefing by type; any other window's signal leaves the blocker as it
    // is.
    if (dynamic_cast<BriefingWindow*>(signal.Window) == nullptr) return;
    if (platform::ui::CanvasGroup* blocker = _blockContent.Get()) blocker->gameObject().SetActive(true);
}

// The signal's own window is not looked at. Any hide makes this ask whether a briefing is still
// showing, so closing another window on top of an open briefing keeps the blocker up.
void EventStrike5MapWindow::OnWindowHide(const WindowHideSignal&) {
    if (_windowManager != nullptr && _windowManager->IsShowingWindow<BriefingWindow>()) return;
    if (platform::ui::CanvasGroup* blocker = _blockContent.Get()) blocker->gameObject().SetActive(false);
}

void EventStrike5MapWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_coinsButton", _coinsButton);
    fields.Field("_coinsValue", _coinsValue);
    fields.Field("_rewardsContainer", _rewardsContainer);
    fields.Field("_rewardsOpenButton", _rewardsOpenButton);
    fields.Field("_rewardsCloseButton", _rewardsCloseButton);
    fields.Field("_timerText", _timerText);
    fields.Field("_backgroundImage", _backgroundImage);
    fields.Field("_defaultBackgroundSptite", _defaultBackgroundSptite);
    fields.Field("_blockContent", _blockContent);
    fields.Field("_levelButtons", _levelButtons);
    fields.Field("_rewardItemSettings", _rewardItemSettings);
}

}  // namespace ui
