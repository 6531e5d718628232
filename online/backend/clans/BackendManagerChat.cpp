// BackendManager's clan chat.
#include "core/logging/ELogType.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BcResponseParser.h"
#include "online/backend/clans/BrainCloudChatExtensions.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageService.h"
#include "online/backend/records/ChatMessageText.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

#include <chrono>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;
using Message = std::shared_ptr<const IChatMessageDescription>;
using Chat = BrainCloudChatExtensions;

// The history limit ConnectSavedClanChat passes to ChatConnect; the messages that come back are
// dropped there.
constexpr int kRealTimeHistory = 10;

using detail::EnsureAlive;
using detail::Live;

using platform::promise::ErrorText;

}  // namespace

Promise<BackendManager::ChatMessages> BackendManager::ChatConnect(const std::string& channelId, int historyLimit) {
    // The steps may run after this manager is gone, so they hold a weak flag and test it with
    // EnsureAlive before they touch `this`. The same pattern guards the other promise chains here.
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive, channelId, historyLimit](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Chat::ChatChannelConnectPromise(Live(handle), channelId, historyLimit);
        })
        .Then([this, alive](const ChatMessages& history) {
            EnsureAlive(alive);
            return CheckContext(history);
        });
}

// The steps a post shares: wait, post, make the message on the device,
// refresh the last-active time (unless told not to), check.
template <class Post, class Make>
static Promise<Message> PostChat(BackendManager& manager, const BackendManager::WrapperPromise& gate,
                                 const std::weak_ptr<bool>& alive, const std::string& channelId,
                                 EChatMessageType type, bool refresh, Post post, Make make) {
    // `post` returns a promise of the new message's id, and `make` builds the concrete message
    // type from the filled-in parts. Both are copied into the steps, so they must own what they
    // capture: the callers capture strings and shared pointers by value, not references to their
    // parameters.
    return gate
        .Then([alive, post](const BackendManager::ClientHandle& handle) {
            EnsureAlive(alive);
            return post(Live(handle));
        })
        .Then([&manager, alive, channelId, type, refresh, make](const std::string& messageId) {
            // Must come first in this step: `manager` is captured as a bare reference, and the
            // alive flag is the one sign that it still exists.
            EnsureAlive(alive);
            ChatMessageUtilM info;
            info.channel_id = channelId;
            info.id = messageId;
            info.type = type;
            // The time is the device's clock when the server's answer arrives, cut to whole
            // milliseconds: 12:00:00.1239 becomes 12:00:00.123. Only the id comes from the server,
            // so the copy the server keeps may carry another time.
            info.created_at = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
            // The player is read after the post has succeeded, so the message carries the id and
            // name held at that moment, not those at the time of the call.
            const UserDescription& player = manager.AuthDescription.userDescription;
            ChatMessageUtilU user{player.id, player.name, ""};
            Message message = make(std::move(info), std::move(user));
            // The refresh is started and not waited for: its promise is not returned, so its
            // outcome does not hold up or fail the post. The help-give and help-take calls below
            // do return theirs and wait for it.
            if (refresh) manager.UserUpdateLastActive(0);
            return manager.CheckContext(message);
        });
}

Promise<Message> BackendManager::ChatSendServiceMessage(const std::string& channelId, EServiceChatMessageType type,
                                                        std::shared_ptr<const platform::json::Json> customData) {
    // A null customData becomes an empty JSON object, so the server call and the local message
    // share one non-null object.
    auto data = customData ? customData : std::make_shared<const platform::json::Json>(platform::json::Json::object());
    // The refresh flag is false for UserLeave alone; each other service type renews the player's
    // last-active time, as text and help requests do.
    return PostChat(
        *this, _wrapperPromise, _alive, channelId, EChatMessageType::Service, type != EServiceChatMessageType::UserLeave,
        [channelId, type, data](BackendClient& client) {
            return Chat::ChatPostServiceMessagePromise(client, channelId, type, data);
        },
        [type, data](ChatMessageUtilM info, ChatMessageUtilU user) -> Message {
            return std::make_shared<ChatMessageService>(std::move(info), std::move(user), type, data);
        });
}

Promise<Message> BackendManager::ChatSendTextMessage(const std::string& channelId, const std::string& text) {
    return PostChat(
        *this, _wrapperPromise, _alive, channelId, EChatMessageType::Text, true,
        [channelId, text](BackendClient& client) { return Chat::ChatPostTextMessagePromise(client, channelId, text); },
        [text](ChatMessageUtilM info, ChatMessageUtilU user) -> Message {
            return std::make_shared<ChatMessageText>(std::move(info), std::move(user), text);
        });
}

Promise<Message> BackendManager::ChatSendRequestHelpMessage(const std::string& channelId) {
    return PostChat(
        *this, _wrapperPromise, _alive, channelId, EChatMessageType::RequestHelp, true,
        [channelId](BackendClient& client) { return Chat::ChatPostRequestHelpMessagePromise(client, channelId); },
        [](ChatMessageUtilM info, ChatMessageUtilU user) -> Message {
            // The local copy starts with both numbers at 0 and an empty list, since the request
            // has only just been posted.
            return std::make_shared<ChatMessageHelp>(std::move(info), std::move(user), 0, 0, std::vector<std::string>{});
        });
}

Promise<void> BackendManager::ChatRequestHelpGiveMessage(const std::string& channelId, const std::string& messageId,
                                                         const std::string& fromUserId) {
    // Three steps in strict order: the server call, the last-active refresh, the context check. A
    // failure in one skips those after it, so a failed refresh rejects the promise although the
    // server has already taken the help message.
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive, channelId, messageId, fromUserId](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Chat::ChatRequestHelpGiveMessagePromise(Live(handle), channelId, messageId, fromUserId);
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            return UserUpdateLastActive();
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

Promise<void> BackendManager::ChatRequestHelpTakeMessage(const std::string& channelId, const std::string& messageId) {
    // Runs the same three steps as ChatRequestHelpGiveMessage, without a sender id, and a failed
    // refresh rejects it in the same way.
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive, channelId, messageId](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Chat::ChatRequestHelpTakeMessagePromise(Live(handle), channelId, messageId);
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            return UserUpdateLastActive();
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

void BackendManager::ChatCallback(const std::string& eventJson) {
    ChatMessages messages;
    try {
        // A parse failure is logged and the event dropped, so an exception derived from
        // std::exception does not escape into the code that delivers events.
        messages = BcResponseParser::ParseRTTChatCallback(eventJson);
    } catch (const std::exception& error) {
        Log(core::ELogType::Warning, std::string("[BackendManager] Unreadable chat event: ") + error.what());
        return;
    }
    if (messages.empty()) return;
    // Only the first message is logged, and only if it is a ChatMessageGeneric; for another type
    // the cast gives null and the signal below still goes out. The log has to come before Fire,
    // which moves the list away.
    if (auto generic = std::dynamic_pointer_cast<const ChatMessageGeneric>(messages.front())) {
        Log(core::ELogType::Debug, "[ChatCallback] Message: " + generic->ToString());
    }
    _signalBus.Fire(ChatMessageUpdatedSignal{std::move(messages)});
}

// After each real-time connection: listen to the saved clan's channel again.
void BackendManager::ConnectSavedClanChat() {
    // Returns without a word when there is no active profile, no client or no saved clan id. The
    // client is taken directly here, while the ChatConnect further down waits on _wrapperPromise
    // like the other calls.
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    BackendClient* client = Client();
    if (profile == nullptr || client == nullptr) return;
    const std::string clan = profile->GetMyTeamServerId();
    if (clan.empty()) return;
    std::weak_ptr<bool> alive = _alive;
    Chat::ChatChannelGetIdPromise(*client, clan)
        .Then([this, alive](const std::string& channel) {
            EnsureAlive(alive);
            // The empty step turns the history into a void result, so the chain ends with nothing
            // to hand on and the Catch below can return nothing too.
            return ChatConnect(channel, kRealTimeHistory).Then([](const ChatMessages&) {});
        })
        .Catch([this, alive](std::exception_ptr error) {
            // This is the end of the chain, so the flag is tested by hand and not with
            // EnsureAlive. A null lock means the flag is gone, and a false value that it was
            // switched off; in both cases Log must not be called on this manager.
            auto flag = alive.lock();
            if (flag && *flag) Log(core::ELogType::Info, "[BackendManager] Clan chat not connected " + ErrorText(error));
        });
}

}  // namespace online
