/*
 * Shows or hides a mail button by the unread count and opens a mail on a press. Inbox signals, the
 * home tab, game states, the first fetch and the click lead to UpdateState, which reads the count
 * afresh from the mail manager, so no copy is kept here that could go stale. Construct wires these
 * triggers and OnDestroy cuts them.
 */
#include "ui/menu/MailButton.h"

#include "app/flow/GameSignals.h"
#include "fx/audio/AudioSignals.h"
#include "online/backend/BackendSignals.h"
#include "online/community/MailManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <any>
#include <exception>
#include <utility>

namespace ui {

void MailButton::Construct(platform::signals::SignalBus& signalBus, MenuWindowManager* menuWindowManager,
                           online::MailManager* mailManager) {
    _signalBus = &signalBus;
    _menuWindowManager = menuWindowManager;
    _mailManager = mailManager;
    if (platform::ui::Button* button = OpenButton.Get()) {
        _click = button->onClick().Add([this] { OnButtonClick(); });
        // The lambda reaches the bus through the member, because it runs after Construct's
        // parameters are gone.
        _clickSound = button->onClick().Add([this] {
            _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
        });
    }
    if (signalBus.IsDeclared<online::InboxChangedSignal>()) {
        _inboxChanged = signalBus.Subscribe<online::InboxChangedSignal>([this](const auto&) { UpdateState(); });
    }
    if (signalBus.IsDeclared<TabWindowOpenedSignal>()) {
        _tabOpened = signalBus.Subscribe<TabWindowOpenedSignal>([this](const TabWindowOpenedSignal& signal) {
            if (signal.Tab == ETabType::Home) UpdateState();
        });
    }
    if (signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
            // The signal travels as a pointer, so a null one is ruled out before its state is
            // read.
            if (s && (s->NewGameState == save::GameState::Empty || s->NewGameState == save::GameState::Menu)) UpdateState();
        });
    }
    UpdateState();
}

void MailButton::Initialize() {
    // A failed fetch changes nothing here; the manager logs it.
    if (_mailManager != nullptr) _mailManager->FetchMessages().Catch([](std::exception_ptr) {});
    // The fetch may still be running here, so this shows the count known now; later changes arrive
    // through InboxChangedSignal.
    UpdateState();
}

void MailButton::UpdateState() {
    platform::ui::Button* button = OpenButton.Get();
    if (button == nullptr) return;
    // One unread mail is enough to show the button's object; a count of 0 or a missing manager
    // hides it.
    button->gameObject().SetActive(_mailManager != nullptr && _mailManager->GetUnreadCount() > 0);
}

void MailButton::OnButtonClick() {
    if (_mailManager != nullptr && _menuWindowManager != nullptr) {
        online::InboxMessage top = _mailManager->GetLastUnreadMessage();
        // There may be no unread mail left by the time of the press, and then no window opens.
        if (!top.IsEmpty()) _menuWindowManager->Show<InboxMessageWindow>({std::any(std::move(top))});
    }
    UpdateState();
}

void MailButton::OnDestroy() {
    // Clear empties the button's whole listener list, not just the two added in Construct.
    if (platform::ui::Button* button = OpenButton.Get()) button->onClick().Clear();
    _click = {};
    _clickSound = {};
    _inboxChanged = {};
    _tabOpened = {};
    _gameStateChanged = {};
    Behaviour::OnDestroy();
}

void MailButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("OpenButton", OpenButton);
}

}  // namespace ui
