// ClansManager: the clan chat, its service notes and the private messages
// about clan entry.
#include "online/community/ClansManager.h"

#include "core/logging/ELogType.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/records/ChatMessageRequestJoin.h"
#include "online/backend/records/ChatMessageService.h"
#include "platform/json/Json.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;
using MessagePromise = Promise<std::shared_ptr<const IChatMessageDescription>>;

// True only while the shared flag still exists and holds true. Callbacks keep a weak reference, so
// a pending request does not prolong the flag's life.
bool ChatTargetAlive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    return flag && *flag;
}

// RequireTeam gives a Promise<void>; the send methods need a rejection of the message type.
MessagePromise NoClanForChat() {
    return MessagePromise::Rejected(std::runtime_error("[ClansManager] The player is in no clan"));
}

// The text of a service note's custom value, whatever JSON kind it is.
std::string CustomText(const platform::json::Json& data, const char* key) {
    const auto found = data.find(key);
    if (found == data.end()) return {};
    // A string comes back without its JSON quotes, other kinds as their JSON text: the number 42
    // gives "42", so an id matches in either form.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// `service` may be set even when the result is false, because the cast comes before the kind test;
// read it only after true.
bool IsServiceOf(const IChatMessageDescription& message, EServiceChatMessageType kind,
                 const ChatMessageService*& service) {
    if (message.Message().type != EChatMessageType::Service) return false;
    service = dynamic_cast<const ChatMessageService*>(&message);
    return service != nullptr && service->ServiceType() == kind;
}

}  // namespace

Promise<void> ClansManager::ChatConnect() {
    if (!_team) return RequireTeam();
    std::weak_ptr<bool> alive = _alive;
    // The history travels as the same signal as new messages, so OnChatMessageUpdated also handles
    // it.
    return _backendManager.ChatConnect(_team->chat_id, kChatHistoryLimit)
        .Then([this, alive](const BackendManager::ChatMessages& history) {
            if (ChatTargetAlive(alive)) _signalBus.Fire(ChatMessageUpdatedSignal{history});
        });
}

MessagePromise ClansManager::ChatSendTextMessage(const std::string& text) {
    if (!_team) return NoClanForChat();
    return _backendManager.ChatSendTextMessage(_team->chat_id, text);
}

MessagePromise ClansManager::ChatSendServiceMessage(EServiceChatMessageType serviceType,
                                                    std::shared_ptr<const platform::json::Json> customData) {
    if (!_team) return NoClanForChat();
    return _backendManager.ChatSendServiceMessage(_team->chat_id, serviceType, std::move(customData));
}

void ClansManager::PostNote(EServiceChatMessageType serviceType,
                            std::shared_ptr<const platform::json::Json> customData) {
    // The final Catch turns a failure, including the rejection without a clan, into a resolved
    // promise. Whoever waits on `_lastNote` is therefore never stopped by a lost note.
    _lastNote = ChatSendServiceMessage(serviceType, std::move(customData))
                    .Then([](const std::shared_ptr<const IChatMessageDescription>&) {})
                    .Catch([](std::exception_ptr) {});
}

Promise<void> ClansManager::MessagingMarkAsRead(const std::string& messageId) {
    return _backendManager.MessagingMarkAsRead(messageId);
}

// A batch leads to at most one backend request: a ban check if a note names the player, otherwise
// one clan reload, however many messages arrived.
void ClansManager::OnChatMessageUpdated(const ChatMessageUpdatedSignal& signal) {
    if (!_team) return;
    const std::string& channel = _team->chat_id;
    const std::string& me = MyId();
    bool any = false;
    bool ownLeave = false;
    bool namesMe = false;
    for (const auto& message : signal.NewMessages) {
        if (!message || message->Message().channel_id != channel) continue;
        const ChatMessageService* service = nullptr;
        if (IsServiceOf(*message, EServiceChatMessageType::UserBanned, service) && service->CustomData() &&
            CustomText(*service->CustomData(), "bannedUserId") == me) {
            // The ban check fetches the whole clan anyway, so the remaining messages need no look.
            namesMe = true;
            break;
        }
        // Only the player's own leave note suppresses the reload; another member's counts as a
        // change. A batch with the own leave note and a text sets both flags, and the leave wins
        // below.
        if (IsServiceOf(*message, EServiceChatMessageType::UserLeave, service) && message->User().id == me) {
            ownLeave = true;
        } else {
            any = true;
        }
    }
    std::weak_ptr<bool> alive = _alive;
    if (namesMe) {
        // Any member may post such a note: only the backend's answer ends the
        // membership.
        const LoadTicket ticket = BeginLoad();
        const std::string teamId = _team->id;
        // `me` is a reference here, but the lambda's capture copies the string, so the later
        // comparison does not depend on the backend's record.
        _backendManager.TeamGetMine(teamId)
            .Then([this, alive, ticket, me](const std::optional<TeamDescription>& mine) {
                // The alive test must come first, since IsCurrent reads members of this object.
                if (!ChatTargetAlive(alive) || !IsCurrent(ticket)) return;
                _appliedLoad = ticket.sequence;
                // An empty answer leaves `member` false and so ends the membership like a missing
                // entry in the member list.
                const bool member = mine && std::any_of(mine->members.begin(), mine->members.end(),
                                                        [&](const UserDescription& user) { return user.id == me; });
                const bool banned = mine && std::find(mine->ban_list.begin(), mine->ban_list.end(), me) !=
                                                mine->ban_list.end();
                // The ban list outweighs the member list: a player found in both loses the clan.
                if (!member || banned) {
                    // Raising the epoch makes loads that began earlier stale, so a late answer
                    // cannot bring the clan back.
                    NoteMembershipChange();
                    ClearClan(true);
                    return;
                }
                // The note was not confirmed, and the fresh answer serves as an ordinary reload.
                _team = *mine;
                UpdateAuthDescription();
                _signalBus.Fire(TeamUpdatedSignal{});
            })
            .Catch([this, alive](std::exception_ptr error) {
                // A failed check leaves the held clan as it was.
                if (ChatTargetAlive(alive)) {
                    Log(static_cast<int>(core::ELogType::Warning),
                        "[ClansManager] Ban check fail: " + platform::promise::ErrorText(error));
                }
            });
        return;
    }
    if (ownLeave || !any || BotPlays()) return;
    LoadMyTeamInternal(_team->id)
        .Then([this, alive] {
            if (ChatTargetAlive(alive)) _signalBus.Fire(TeamUpdatedSignal{});
        })
        .Catch([](std::exception_ptr) {});
}

void ClansManager::OnPrivateMessageUpdated(const PrivateMessageUpdatedSignal& signal) {
    for (const auto& message : signal.Messages) {
        if (!message) continue;
        switch (message->GetMessageType()) {
            case EPrivateMessageType::TeamJoinRequest: HandleJoinRequest(*message); break;
            case EPrivateMessageType::TeamJoinResponse: HandleJoinResponse(*message); break;
            case EPrivateMessageType::SimpleMessage: break;
        }
    }
}

// Turns a private request into a chat entry, so listeners to chat updates receive it like a
// channel message.
void ClansManager::HandleJoinRequest(const IPrivateMessageDescription& message) {
    MessagingMarkAsRead(message.GetMessageId()).Catch([](std::exception_ptr) {});
    ChatMessageUtilM info;
    // With a clan held, the id passes the channel filter in OnChatMessageUpdated and the request
    // triggers a reload.
    info.channel_id = _team ? _team->chat_id : std::string();
    // Message id "42" becomes "private_42", which tells the entry apart from a channel message
    // with id "42".
    info.id = "private_" + message.GetMessageId();
    info.type = EChatMessageType::RequestJoin;
    // This is the device's time of handling, cut to milliseconds, not the time the request was
    // sent.
    info.created_at = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    ChatMessageUtilU user{message.GetFromUserId(), message.GetFromUserName(), std::string()};
    ChatMessageUpdatedSignal entry;
    entry.NewMessages.push_back(std::make_shared<const ChatMessageRequestJoin>(std::move(info), std::move(user)));
    _signalBus.Fire(std::move(entry));
}

void ClansManager::HandleJoinResponse(const IPrivateMessageDescription& message) {
    // Marked before any check, so ignored answers are marked as read too.
    MessagingMarkAsRead(message.GetMessageId()).Catch([](std::exception_ptr) {});
    const std::string teamId = message.GetText();
    if (teamId.empty()) return;
    // Only a clan the player asked admits him.
    if (!IsWaitingTeam(teamId)) {
        Log(static_cast<int>(core::ELogType::Warning), "[ClansManager] Join answer from a clan not asked: " + teamId);
        return;
    }
    // The clan id must be stored before the load below, which asks the backend for the saved clan.
    if (save::ISaveStorage* profile = Profile()) {
        profile->SetMyTeamServerId(teamId);
        profile->SetMyTeamRole(static_cast<std::int32_t>(EClanRole::MEMBER));
    }
    LoadMyTeam(true);
}

}  // namespace online
