#include "online/community/ClansManager.h"

#include "online/backend/BackendSignals.h"
#include "platform/promise/PromiseAll.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

// A continuation's guard: the manager may be gone when the answer comes.
bool Alive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    return flag && *flag;
}

void EnsureClansAlive(const std::weak_ptr<bool>& alive) {
    if (!Alive(alive)) throw std::runtime_error("[ClansManager] gone");
}

}  // namespace

ClansManager::ClansManager(platform::signals::SignalBus& signalBus, BackendManager& backendManager,
                           save::ISaveManager& saveManager)
    : _signalBus(signalBus), _backendManager(backendManager), _saveManager(saveManager) {}

ClansManager::~ClansManager() { *_alive = false; }

void ClansManager::Initialize() {
    _signalBus.Subscribe<ChatMessageUpdatedSignal>(this, &ClansManager::OnChatMessageUpdated);
    _signalBus.Subscribe<PrivateMessageUpdatedSignal>(this, &ClansManager::OnPrivateMessageUpdated);
    _subscribed = true;
}

void ClansManager::Dispose() {
    *_alive = false;
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<ChatMessageUpdatedSignal>(this, &ClansManager::OnChatMessageUpdated);
    _signalBus.TryUnsubscribe<PrivateMessageUpdatedSignal>(this, &ClansManager::OnPrivateMessageUpdated);
}

Promise<void> ClansManager::KeepTeam(const TeamDescription& team) {
    _team = team;
    _messages.clear();
    if (save::ISaveStorage* profile = Profile()) {
        profile->SetMyTeamServerId(team.id);
        profile->SetMyTeamRole(static_cast<std::int32_t>(team.team_role));
        _saveManager.Save(false);
    }
    std::weak_ptr<bool> alive = _alive;
    const std::string channel = team.chat_id;
    return _backendManager.ChatConnect(channel, kChatHistoryLimit)
        .Then([this, alive, channel](const BackendManager::ChatMessages& history) {
            if (!Alive(alive) || !_team || _team->chat_id != channel) return;
            // Live messages may have come in before the history.
            BackendManager::ChatMessages merged = history;
            for (const auto& message : _messages) {
                const std::string id = message->Message().id;
                const bool known = std::any_of(merged.begin(), merged.end(),
                                               [&](const auto& kept) { return kept->Message().id == id; });
                if (!known) merged.push_back(message);
            }
            _messages = std::move(merged);
        });
}

void ClansManager::ClearTeam() {
    _team.reset();
    _messages.clear();
    _joinRequests.clear();
    if (save::ISaveStorage* profile = Profile()) {
        profile->SetMyTeamServerId(std::string());
        profile->SetMyTeamRole(static_cast<std::int32_t>(EClanRole::NONE));
        _saveManager.Save(false);
    }
}

Promise<void> ClansManager::RequireTeam() const {
    if (_team) return Promise<void>::Resolved();
    return Promise<void>::Rejected(std::runtime_error("[ClansManager] The player is in no clan"));
}

Promise<void> ClansManager::LoadMyTeam() {
    save::ISaveStorage* profile = Profile();
    const std::string saved = profile != nullptr ? profile->GetMyTeamServerId() : std::string();
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamGetMine(saved).Then(
        [this, alive](const std::optional<TeamDescription>& team) -> Promise<void> {
            EnsureClansAlive(alive);
            if (!team) {
                ClearTeam();
                return Promise<void>::Resolved();
            }
            return KeepTeam(*team);
        });
}

Promise<void> ClansManager::CreateTeam(const std::string& name, const std::string& language, bool isOpen,
                                       std::int32_t minLevel, const std::string& description) {
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamCreate(name, language, isOpen, minLevel, description)
        .Then([this, alive](const TeamDescription& team) {
            EnsureClansAlive(alive);
            const std::string channel = team.chat_id;
            return KeepTeam(team).Then([this, channel] {
                return _backendManager.ChatSendServiceMessage(channel, EServiceChatMessageType::TeamCreate)
                    .Then([](const std::shared_ptr<const IChatMessageDescription>&) {});
            });
        });
}

Promise<void> ClansManager::JoinTeam(const std::string& groupId) {
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamJoin(groupId).Then([this, alive](const TeamDescription& team) {
        EnsureClansAlive(alive);
        // A closed clan answers a join with a pending request: the player is
        // not among its members, and the clan is not his.
        const std::string me = _backendManager.AuthDescription.userDescription.id;
        const bool member = std::any_of(team.members.begin(), team.members.end(),
                                        [&](const UserDescription& user) { return user.id == me; });
        if (!member) throw std::runtime_error("[ClansManager] Not admitted to the clan " + team.id);
        LeaveWaitingList(team.id);
        const std::string channel = team.chat_id;
        return KeepTeam(team).Then([this, channel] {
            return _backendManager.ChatSendServiceMessage(channel, EServiceChatMessageType::UserJoin)
                .Then([](const std::shared_ptr<const IChatMessageDescription>&) {});
        });
    });
}

Promise<void> ClansManager::LeaveTeam() {
    if (!_team) return RequireTeam();
    const std::string groupId = _team->id;
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.ChatSendServiceMessage(_team->chat_id, EServiceChatMessageType::UserLeave)
        .Then([this, groupId](const std::shared_ptr<const IChatMessageDescription>&) {
            return _backendManager.TeamLeave(groupId);
        })
        .Then([this, alive, groupId] {
            EnsureClansAlive(alive);
            if (_team && _team->id == groupId) ClearTeam();
        });
}

Promise<void> ClansManager::RequestEnter(const TeamDescription& team) {
    std::weak_ptr<bool> alive = _alive;
    const std::string groupId = team.id;
    return _backendManager.TeamRequestEnter(team).Then([this, alive, groupId] {
        EnsureClansAlive(alive);
        save::ISaveStorage* profile = Profile();
        if (profile == nullptr) return;
        auto waiting = profile->GetWaitingTeamList();
        if (std::find(waiting.begin(), waiting.end(), groupId) == waiting.end()) waiting.push_back(groupId);
        profile->SetWaitingTeamList(waiting);
        _saveManager.Save(false);
    });
}

void ClansManager::LeaveWaitingList(const std::string& groupId) {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    auto waiting = profile->GetWaitingTeamList();
    const auto end = std::remove(waiting.begin(), waiting.end(), groupId);
    if (end == waiting.end()) return;
    waiting.erase(end, waiting.end());
    profile->SetWaitingTeamList(waiting);
    _saveManager.Save(false);
}

void ClansManager::AddJoinRequest(const IPrivateMessageDescription& message) {
    if (message.GetMessageType() != EPrivateMessageType::TeamJoinRequest) return;
    if (FindJoinRequest(message.GetMessageId())) return;
    ChatMessageUtilM info;
    info.channel_id = _team ? _team->chat_id : std::string();
    info.id = message.GetMessageId();
    info.type = EChatMessageType::RequestJoin;
    info.created_at = message.GetCreatedAt();
    ChatMessageUtilU user;
    user.id = message.GetFromUserId();
    user.name = message.GetFromUserName();
    _joinRequests.push_back(std::make_shared<const ChatMessageRequestJoin>(std::move(info), std::move(user)));
}

std::shared_ptr<const ChatMessageRequestJoin> ClansManager::FindJoinRequest(const std::string& messageId) const {
    for (const auto& request : _joinRequests) {
        if (request->Message().id == messageId) return request;
    }
    return nullptr;
}

void ClansManager::DropJoinRequest(const std::string& messageId) {
    std::erase_if(_joinRequests, [&](const auto& request) { return request->Message().id == messageId; });
}

Promise<void> ClansManager::CheckJoinRequests() {
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.JoinTeamRequestCheck().Then([this, alive](const BackendManager::PrivateMessages& messages) {
        EnsureClansAlive(alive);
        for (const auto& message : messages) AddJoinRequest(*message);
    });
}

Promise<bool> ClansManager::AcceptJoinRequest(const std::string& messageId) {
    auto request = FindJoinRequest(messageId);
    if (!_team || !request) {
        return Promise<bool>::Rejected(std::runtime_error("[ClansManager] No such join request: " + messageId));
    }
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamJoinRequestAccept(*_team, request->User().id)
        .Then([this, alive, messageId](bool joined) {
            EnsureClansAlive(alive);
            return _backendManager.MessagingMarkAsRead(messageId).Then([this, alive, messageId, joined] {
                if (Alive(alive)) DropJoinRequest(messageId);
                return joined;
            });
        });
}

Promise<void> ClansManager::RejectJoinRequest(const std::string& messageId) {
    auto request = FindJoinRequest(messageId);
    if (!_team || !request) {
        return Promise<void>::Rejected(std::runtime_error("[ClansManager] No such join request: " + messageId));
    }
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamJoinRequestReject(*_team, request->User().id).Then([this, alive, messageId] {
        EnsureClansAlive(alive);
        return _backendManager.MessagingMarkAsRead(messageId).Then([this, alive, messageId] {
            if (Alive(alive)) DropJoinRequest(messageId);
        });
    });
}

Promise<void> ClansManager::CheckJoinResponses() {
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.JoinTeamResponseCheck().Then(
        [this, alive](const BackendManager::PrivateMessages& answers) -> Promise<void> {
            EnsureClansAlive(alive);
            std::vector<Promise<void>> marks;
            for (const auto& answer : answers) {
                // An answer naming a clan admits the player; an empty one is
                // a refusal, which does not say by which clan.
                const std::string groupId = answer->GetText();
                save::ISaveStorage* profile = Profile();
                if (!groupId.empty() && profile != nullptr && !_team) {
                    profile->SetMyTeamServerId(groupId);
                    profile->SetMyTeamRole(static_cast<std::int32_t>(EClanRole::MEMBER));
                    LeaveWaitingList(groupId);
                    _saveManager.Save(false);
                }
                marks.push_back(_backendManager.MessagingMarkAsRead(answer->GetMessageId()));
            }
            return platform::promise::All(marks);
        });
}

Promise<void> ClansManager::SendText(const std::string& text) {
    if (!_team) return RequireTeam();
    return _backendManager.ChatSendTextMessage(_team->chat_id, text)
        .Then([](const std::shared_ptr<const IChatMessageDescription>&) {});
}

void ClansManager::OnChatMessageUpdated(const ChatMessageUpdatedSignal& signal) {
    if (!_team) return;
    for (const auto& message : signal.NewMessages) {
        if (!message || message->Message().channel_id != _team->chat_id) continue;
        const std::string id = message->Message().id;
        const bool known = std::any_of(_messages.begin(), _messages.end(),
                                       [&](const auto& kept) { return kept->Message().id == id; });
        if (!known) _messages.push_back(message);
    }
}

void ClansManager::OnPrivateMessageUpdated(const PrivateMessageUpdatedSignal& signal) {
    if (!_team) return;
    for (const auto& message : signal.Messages) {
        if (message) AddJoinRequest(*message);
    }
}

}  // namespace online
