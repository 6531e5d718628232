/*
 * Drives a live-event window from show to hide. The show argument is turned into a shared
 * parameter record, and the title, buttons, countdown and reward rows are all drawn from the event
 * it holds. Update compares that event with the network clock each frame and swaps the close
 * button for continue once it is over. Continue hides the window through the menu manager and
 * passes the event's identity and rewards to the chest window. The shown second and the ticking
 * flag are reset at every show, so a reused window starts afresh.
 */
#include "ui/windows/events/EventWindow.h"

#include "core/logging/LogSystem.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/events/GenericEvent.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/installers/WindowInstallerSignals.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <chrono>

namespace ui {

namespace {

// The pointer form of any_cast yields null on a mismatch instead of throwing, and it matches only
// the exact stored type. A shared_ptr to a derived record is therefore not found when T is the
// base, which is why the caller tries each type in turn. A record given by value is copied to the
// heap as T, so its derived part survives behind the base pointer.
template <class T>
std::shared_ptr<EventWindow::WindowParams> SharedParams(const std::any& arg) {
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&arg)) return *shared;
    if (const auto* value = std::any_cast<T>(&arg)) return std::make_shared<T>(*value);
    return nullptr;
}

}  // namespace

// A window with its own WindowParams type needs an entry in this list, or its show argument ends
// in the throw below. A shared pointer that is itself null counts as no match and throws too.
std::shared_ptr<EventWindow::WindowParams> EventWindowParamsOf(const std::vector<std::any>& args) {
    if (args.empty()) throw std::bad_any_cast();
    for (auto params : {SharedParams<EventWindow::WindowParams>(args[0]),
                        SharedParams<EventCollectWindow::WindowParams>(args[0]),
                        SharedParams<EventStrike5Window::WindowParams>(args[0])}) {
        if (params) return params;
    }
    throw std::bad_any_cast();
}

void EventWindow::Construct(MenuWindowManager& menuWindowManager, meta::IEventManager* eventManager,
                            meta::ChestManager* chestManager, meta::ICoinManager* coinManager,
                            meta::IEnergyManager* energyManager, meta::IBonusManager* bonusManager,
                            meta::IBoosterManager* boosterManager, online::INetworkManager* networkManager,
                            online::INetworkTimeManager* networkTimeManager) {
    // The menu manager is a reference and must exist, while the others may be null and are stored
    // unchecked. Registration comes last, when every dependency is already in place.
    _menuWindowManager = &menuWindowManager;
    _eventManager = eventManager;
    _chestManager = chestManager;
    _coinManager = coinManager;
    _energyManager = energyManager;
    _bonusManager = bonusManager;
    _boosterManager = boosterManager;
    _networkManager = networkManager;
    _networkTimeManager = networkTimeManager;
    menuWindowManager.RegisterWindow(*this);
}

void EventWindow::Initialize() {
    BaseWindow::Initialize();
    // The callbacks capture this, so their tokens live in members and Dispose clears them. A
    // button missing from the layout is simply left without a handler.
    if (UIButton2022* open = _rewardsOpenButton.Get()) _openClick = open->onClick().Add([this] { OnRewardsOpenClick(); });
    if (UIButton2022* close = _rewardsCloseButton.Get()) {
        _closeRewardsClick = close->onClick().Add([this] { OnRewardsCloseClick(); });
    }
    if (UIButton2022* next = _continueButton.Get()) _continueClick = next->onClick().Add([this] { OnContinueClick(); });
    Localize();
}

void EventWindow::Dispose() {
    BaseWindow::Dispose();
    _openClick = {};
    _closeRewardsClick = {};
    _continueClick = {};
}

core::DateTime EventWindow::Now() const {
    // Without a network clock the time is the epoch of system_clock, so the end of an event is
    // then judged against 1970 and not against the device's time.
    if (_networkTimeManager == nullptr) return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::time_point{});
    return std::chrono::time_point_cast<std::chrono::milliseconds>(_networkTimeManager->GetUTCDateTimeWithTimeZone());
}

// Either condition is enough: a player who completes the progress early gets continue at once, and
// an event whose time is up is over at any progress.
bool EventWindow::IsEventFinished(const meta::IEvent& event) const {
    return event.IsFinished(Now()) || meta::IsProgressComplete(event.GetProgress());
}

void EventWindow::Localize() {
    BaseWindow::Localize();
    // Initialize gets here before any show has set the parameters, so this return is the normal
    // path then. OnShowBegin calls again once the event is known.
    if (!_currentParams || !_currentParams->CurrentEvent || _localizationSystem == nullptr) return;
    const meta::EventSkin* skin = _currentParams->CurrentEvent->GetSkin();
    if (skin == nullptr) return;
    if (platform::ui::Text* header = _headerText.Get()) header->SetText(_localizationSystem->_(skin->NameId));
    if (platform::ui::Text* description = _descriptionText.Get()) {
        description->SetText(_localizationSystem->_(skin->DescriptionId));
    }
}

void EventWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    // The throw for a wrong record happens here, before the assignment, so the previous parameters
    // stay in place.
    _currentParams = EventWindowParamsOf(args);
    _isTimerTicking = true;
    // No running countdown shows -1, so the first ShowCountdown after a show writes the text even
    // if the same second was shown last time.
    _shownSeconds = -1;
    Localize();
    const std::shared_ptr<meta::IEvent>& event = _currentParams->CurrentEvent;
    if (!event) return;
    // The buttons must be right from the start, since Update touches them only at the moment it
    // finds the event finished.
    SetButtonsState(IsEventFinished(*event));
    event->FirstOpenWindow(true);
    SetRewards(_chestManager != nullptr ? _chestManager->GetEventReward(*event) : std::vector<meta::ChestSetItem>{});
}

void EventWindow::Update() {
    if (!_isShowing || !_isTimerTicking || !_currentParams || !_currentParams->CurrentEvent) return;
    const meta::IEvent& event = *_currentParams->CurrentEvent;
    // Clearing the ticking flag makes this branch run once per show; after that Update returns at
    // its first line.
    if (IsEventFinished(event)) {
        ShowCountdown(0);
        _isTimerTicking = false;
        SetButtonsState(true);
        return;
    }
    // Floor drops the fraction: 90.4 seconds left shows as 90. In the last second the text already
    // stands at zero while the close button is still up.
    const auto left = std::chrono::floor<std::chrono::seconds>(event.GetLastTime(Now()));
    ShowCountdown(left.count());
}

// The text changes only when the shown second does.
void EventWindow::ShowCountdown(std::int64_t seconds) {
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    platform::ui::Text* timer = _timerText.Get();
    if (timer == nullptr || _localizationSystem == nullptr) return;
    timer->SetText(core::FormatHelper::FormatGenericCountDown(*_localizationSystem, std::chrono::seconds(seconds)));
}

const std::string& EventWindow::TimerText() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    const platform::ui::Text* timer = _timerText.Get();
    return timer != nullptr ? timer->text() : kNone;
}

// Exactly one of the two buttons is meant to be visible. It is virtual, so a derived window can
// change the choice for both OnShowBegin and Update.
void EventWindow::SetButtonsState(bool isFinished) {
    if (UIButton2022* next = _continueButton.Get()) next->gameObject().SetActive(isFinished);
    if (UIButton2022* close = _clsButton.Get()) close->gameObject().SetActive(!isFinished);
}

// The rows are filled while showing, and the pop-up then starts closed until the open button is
// clicked.
void EventWindow::SetRewards(const std::vector<meta::ChestSetItem>& items) {
    FillEventRewardRows(_rewardItemSettings, items, Icons(), _localizationSystem, "EventWindow");
    ToggleRewardsContainer(false);
}

void EventWindow::ToggleRewardsContainer(bool visible) {
    if (platform::engine::SceneObject* container = _rewardsContainer.Get()) container->SetActive(visible);
}

void EventWindow::OnRewardsOpenClick() {
    const platform::engine::SceneObject* container = _rewardsContainer.Get();
    // The open button works as a toggle, so a second click closes the pop-up. With no container
    // the value does not matter, because ToggleRewardsContainer then does nothing.
    ToggleRewardsContainer(container == nullptr || !container->activeSelf());
}

void EventWindow::OnRewardsCloseClick() { ToggleRewardsContainer(false); }

void EventWindow::OnContinueClick() {
    // Disabled before anything else, so that a second click during the hide does not open another
    // chest. OnHideComplete enables it again.
    if (UIButton2022* next = _continueButton.Get()) next->SetInteractable(false);
    ToggleRewardsContainer(false);
    if (!_currentParams || !_currentParams->CurrentEvent) return;
    // This copy keeps the event alive through OpenEventChest even if _currentParams is replaced
    // while the window hides.
    const std::shared_ptr<meta::IEvent> event = _currentParams->CurrentEvent;
    if (!IsEventFinished(*event)) return;
    OpenEventChest(*event);
}

void EventWindow::OpenEventChest(const meta::IEvent& event) {
    HideThroughMenu();
    auto extra = std::make_shared<ChestWindow::ChestWindowEventParams>();
    extra->EventType = event.GetEventType();
    extra->EventId = event.GetId();
    if (_chestManager != nullptr) {
        // Progress alone decides here, not time: an event that ran out at 0.6 gives the
        // consolation, and one completed before its end gives the full reward.
        extra->Rewards = meta::IsProgressComplete(event.GetProgress()) ? _chestManager->GetEventReward(event)
                                                                       : _chestManager->GetEventConsolation(event);
    }
    ChestWindow::WindowParams params;
    params.WindowType = ChestWindow::ChestWindowType::Event;
    params.AdditionalParams = std::move(extra);
    // The chest window closes the event when its reward is claimed.
    if (_windowManager != nullptr) _windowManager->Show<ChestWindow>({std::any(params)});
}

void EventWindow::HideThroughMenu() {
    // A registered window is hidden by its manager; the direct Hide is for a window that the
    // manager does not hold.
    if (_menuWindowManager != nullptr && _menuWindowManager->IsRegistered(*this)) {
        _menuWindowManager->Hide(*this);
    } else {
        Hide();
    }
}

void EventWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // Runs after every completed hide, not just after continue, and readies the button before
    // listeners of the signal can react.
    if (UIButton2022* next = _continueButton.Get()) next->SetInteractable(true);
    if (_signalBus != nullptr) _signalBus->TryFire(EventWindowClosedSignal{});
}

void EventWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    // The base class describes its own fields first. The strings are separate from the C++ names,
    // so renaming a member does not call for changing its string.
    BaseWindow::DescribeFields(fields);
    fields.Field("_headerText", _headerText);
    fields.Field("_descriptionText", _descriptionText);
    fields.Field("_rewardsContainer", _rewardsContainer);
    fields.Field("_timerText", _timerText);
    fields.Field("_rewardsOpenButton", _rewardsOpenButton);
    fields.Field("_rewardsCloseButton", _rewardsCloseButton);
    fields.Field("_continueButton", _continueButton);
    fields.Field("_rewardItemSettings", _rewardItemSettings);
}

}  // namespace ui
