/*
 * Drives one join request in the clan chat from spawn to answer. Reinitialize binds the buttons,
 * fills the header and turns the buttons on. A press turns them off and sends the answer to the
 * clan service, keeping a snapshot of the spawn serial and the life flag. When the promise
 * settles, IsCurrent compares that snapshot with the entry's present state, and only a match goes
 * on to the buttons, the toast or the signal bus.
 */
#include "ui/menu/clans/chat/RequestEnterMessageItem.h"

#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "online/backend/BackendSignals.h"
#include "online/community/ClansManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/chat/ChatLabels.h"
#include "ui/menu/clans/chat/ChatToast.h"

namespace ui {

void RequestEnterMessageItem::Construct(WindowManager* windowManager) { _windowManager = windowManager; }

void RequestEnterMessageItem::Reinitialize(platform::engine::SceneObject* parent, Description message) {
    MessageItem::Reinitialize(parent, message);
    // The same object shows one request after another. A press made in spawn 4 carries serial 4;
    // once the entry is spawned again the serial is 5, and the late answer no longer matches.
    ++_spawnSerial;
    // The buttons are injected after the entry: listen from the first spawn on.
    if (UIButton2022* accept = _acceptButton.Get(); accept != nullptr && !_acceptClick.active()) {
        // The click token outlives a single spawn, so an entry that is spawned again keeps its
        // listener instead of adding another.
        _acceptClick = accept->onClick().Add([this] { OnAcceptClick(); });
    }
    if (UIButton2022* reject = _rejectButton.Get(); reject != nullptr && !_rejectClick.active()) {
        _rejectClick = reject->onClick().Add([this] { OnRejectClick(); });
    }
    if (_localizationSystem != nullptr && _messageDescription) {
        const std::string arguments[] = {chat::PlainText(_messageDescription->User().name)};
        chat::SetChatLabel(_header.Get(), _localizationSystem->_(_headerLocKey, arguments));
    }
    // An earlier request may have left both buttons off, so each spawn turns them on again.
    SetButtons(true);
}

void RequestEnterMessageItem::SetButtons(bool interactable) {
    if (UIButton2022* accept = _acceptButton.Get()) accept->SetInteractable(interactable);
    if (UIButton2022* reject = _rejectButton.Get()) reject->SetInteractable(interactable);
}

// The life flag is tested first, so no member is read once it has expired.
bool RequestEnterMessageItem::IsCurrent(std::uint64_t serial, const std::weak_ptr<bool>& alive) const {
    return !alive.expired() && serial == _spawnSerial && _messageDescription != nullptr;
}

void RequestEnterMessageItem::OnAcceptClick() {
    if (!_messageDescription || _clansManager == nullptr) return;
    SetButtons(false);
    // Taken by value at the press, so the delete signal names the request that was answered,
    // whatever _messageDescription holds later.
    const std::string entryId = _messageDescription->Message().id;
    const std::uint64_t serial = _spawnSerial;
    std::weak_ptr<bool> alive = _alive;
    _clansManager->TeamJoinRequestAccept(_messageDescription->User().id)
        .Then([this, alive, serial, entryId](bool joined) {
            if (!IsCurrent(serial, alive)) return;
            if (joined) {
                _signalBus->TryFire(online::ChatMessageDeleteSignal{entryId});
                return;
            }
            chat::ShowChatToast(_windowManager, kRefusedToast);
        })
        .Catch([this, alive, serial](std::exception_ptr error) {
            // Logged before the check: the line uses nothing of the entry, so a failure is
            // recorded even when the entry is gone or shows another request.
            core::LogSystem::Trace("[RequestEnterMessageItem] Accept failed: " + platform::promise::ErrorText(error));
            if (!IsCurrent(serial, alive)) return;
            SetButtons(true);
            _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusCancel});
        });
}

void RequestEnterMessageItem::OnRejectClick() {
    if (!_messageDescription || _clansManager == nullptr) return;
    SetButtons(false);
    const std::string entryId = _messageDescription->Message().id;
    const std::uint64_t serial = _spawnSerial;
    std::weak_ptr<bool> alive = _alive;
    // The reject promise carries no value, so there is no refused outcome here: settling without
    // an error is enough to remove the entry.
    _clansManager->TeamJoinRequestReject(_messageDescription->User().id)
        .Then([this, alive, serial, entryId] {
            if (IsCurrent(serial, alive)) _signalBus->TryFire(online::ChatMessageDeleteSignal{entryId});
        })
        .Catch([this, alive, serial](std::exception_ptr error) {
            core::LogSystem::Trace("[RequestEnterMessageItem] Reject failed: " + platform::promise::ErrorText(error));
            if (!IsCurrent(serial, alive)) return;
            SetButtons(true);
            _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusCancel});
        });
}

// The lambdas hold the flag only weakly, so replacing it expires their copies. A fresh flag rather
// than an empty pointer lets presses of a later spawn count again.
void RequestEnterMessageItem::Dispose() {
    // Answers still on their way find the entry gone.
    _alive = std::make_shared<bool>(true);
    _acceptClick.Reset();
    _rejectClick.Reset();
    MessageItem::Dispose();
}

void RequestEnterMessageItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    MessageItem::DescribeFields(fields);
    fields.Field("_header", _header);
    fields.Field("_acceptButton", _acceptButton);
    fields.Field("_rejectButton", _rejectButton);
    fields.Field("_headerLocKey", _headerLocKey);
}

}  // namespace ui
