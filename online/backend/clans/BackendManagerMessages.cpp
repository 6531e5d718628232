// BackendManager's private messages: join requests and their answers.
#include "core/logging/ELogType.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BcResponseParser.h"
#include "online/backend/clans/BrainCloudMessagingExtensions.h"
#include "platform/signals/SignalBus.h"

#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;
using Messages = BackendManager::PrivateMessages;

using detail::EnsureAlive;
using detail::Live;

}  // namespace

Promise<Messages> BackendManager::JoinTeamRequestCheck() {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive](const ClientHandle& handle) {
            EnsureAlive(alive);
            return BrainCloudMessagingExtensions::TeamJoinRequestMessageGetPromise(Live(handle));
        })
        .Then([this, alive](const Messages& messages) {
            EnsureAlive(alive);
            // The check runs after the messages have been read and before they are handed on; if
            // it throws, the caller gets the error in place of the messages.
            CheckContext();
            return messages;
        });
}

Promise<Messages> BackendManager::JoinTeamResponseCheck() {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive](const ClientHandle& handle) {
            EnsureAlive(alive);
            // Differs from JoinTeamRequestCheck only in what it fetches: the answers to join
            // requests, not the requests themselves.
            return BrainCloudMessagingExtensions::TeamJoinResponseMessageGetPromise(Live(handle));
        })
        .Then([this, alive](const Messages& messages) {
            EnsureAlive(alive);
            CheckContext();
            return messages;
        });
}

Promise<void> BackendManager::MessagingMarkAsRead(const std::string& messageId) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive, messageId](const ClientHandle& handle) {
            EnsureAlive(alive);
            return BrainCloudMessagingExtensions::MessagesMarkAsReadPromise(Live(handle), messageId);
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            // This call ends with CheckGlobalContext, where the two reads above use CheckContext.
            // The server has already marked the message by then, so a failed check does not undo
            // it.
            CheckGlobalContext();
        });
}

void BackendManager::PrivateMessagingCallback(const std::string& eventJson) {
    Messages messages;
    try {
        // An unreadable event is logged and dropped whole; no signal goes out for a part of it.
        messages = BcResponseParser::ParseRTTMessagingCallback(eventJson);
    } catch (const std::exception& error) {
        Log(core::ELogType::Warning, std::string("[BackendManager] Unreadable messaging event: ") + error.what());
        return;
    }
    // One event may mix types, so it is split into at most one signal per type, fired in this
    // fixed order. An event with response A, request B and response C fires B first, then A and C
    // together. A type missing from this list would reach no listener.
    for (EPrivateMessageType type : {EPrivateMessageType::TeamJoinRequest, EPrivateMessageType::TeamJoinResponse,
                                     EPrivateMessageType::SimpleMessage}) {
        PrivateMessageUpdatedSignal signal;
        for (const auto& message : messages) {
            if (message->GetMessageType() == type) signal.Messages.push_back(message);
        }
        // A type with no messages fires nothing, so listeners do not get an empty list, and an
        // empty event passes without a signal.
        if (!signal.Messages.empty()) _signalBus.Fire(std::move(signal));
    }
}

}  // namespace online
