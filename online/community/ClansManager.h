#pragma once
// The clan logic in its least form: the caller of the backend facade's clan,
// clan chat and join-request operations. It keeps the player's clan, the
// chat entries and the open join requests as the backend gave them, for the
// screens (and tests) to read; no screen of its own.
//
// Protocol (main thread; the container calls Initialize and Dispose):
// - LoadMyTeam reads the saved clan (TeamGetMine with "my_team_id"), keeps
//   it and writes its id and the player's role into the profile; no clan
//   clears both. A clan read connects its chat: the clan's chat_id as the
//   channel, kChatHistoryLimit messages of history.
// - CreateTeam and JoinTeam keep the new clan the same way and post the
//   service note (TeamCreate, UserJoin); a join that left the player outside
//   the clan's members (a closed clan takes it as a request) rejects; LeaveTeam posts UserLeave, then
//   leaves; a failed leave keeps the clan. Of the posts only their settling
//   is used: the messages come back through the chat.
// - RequestEnter asks a closed clan and records its id in "waiting_teams".
// - CheckJoinRequests lists the unread join requests of the clan's players
//   as ChatMessageRequestJoin entries; AcceptJoinRequest and
//   RejectJoinRequest answer one (the server decides whether the player
//   may) and mark it read. CheckJoinResponses reads the answers: one that
//   names a clan admits the player (its id and role MEMBER into the profile,
//   the clan out of the waiting list; LoadMyTeam then reads it); each answer
//   is marked read.
// - Live chat messages of the clan's channel and live join requests are
//   added as they arrive (ChatMessageUpdatedSignal, PrivateMessageUpdatedSignal).
// Every operation settles with the facade's result; a refusal reaches the
// caller with the backend's failure and changes nothing kept here (a clan
// read or made stays kept when only its chat fails to connect; that failure
// still reaches the caller). Results arriving after Dispose are dropped.

#include "online/backend/BackendManager.h"
#include "online/backend/records/ChatMessageRequestJoin.h"
#include "online/backend/records/TeamDescription.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "save/ISaveManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace online {

struct ChatMessageUpdatedSignal;
struct PrivateMessageUpdatedSignal;

class ClansManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr int kChatHistoryLimit = 10;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, BackendManager&, save::ISaveManager&>;
    ClansManager(platform::signals::SignalBus& signalBus, BackendManager& backendManager,
                 save::ISaveManager& saveManager);
    ~ClansManager() override;

    void Initialize() override;
    void Dispose() override;

    platform::promise::Promise<void> LoadMyTeam();
    platform::promise::Promise<void> CreateTeam(const std::string& name, const std::string& language, bool isOpen,
                                                std::int32_t minLevel, const std::string& description);
    platform::promise::Promise<void> JoinTeam(const std::string& groupId);
    platform::promise::Promise<void> LeaveTeam();
    platform::promise::Promise<void> RequestEnter(const TeamDescription& team);
    platform::promise::Promise<void> CheckJoinRequests();
    platform::promise::Promise<bool> AcceptJoinRequest(const std::string& messageId);
    platform::promise::Promise<void> RejectJoinRequest(const std::string& messageId);
    platform::promise::Promise<void> CheckJoinResponses();
    platform::promise::Promise<void> SendText(const std::string& text);

    bool IsTeam() const { return _team.has_value(); }
    const std::optional<TeamDescription>& Team() const { return _team; }
    const BackendManager::ChatMessages& Messages() const { return _messages; }
    const std::vector<std::shared_ptr<const ChatMessageRequestJoin>>& JoinRequests() const { return _joinRequests; }

    void OnChatMessageUpdated(const ChatMessageUpdatedSignal& signal);
    void OnPrivateMessageUpdated(const PrivateMessageUpdatedSignal& signal);

private:
    platform::promise::Promise<void> KeepTeam(const TeamDescription& team);
    void ClearTeam();
    void AddJoinRequest(const IPrivateMessageDescription& message);
    std::shared_ptr<const ChatMessageRequestJoin> FindJoinRequest(const std::string& messageId) const;
    void DropJoinRequest(const std::string& messageId);
    void LeaveWaitingList(const std::string& groupId);
    platform::promise::Promise<void> RequireTeam() const;
    save::ISaveStorage* Profile() const { return _saveManager.GetActiveStorage(); }

    platform::signals::SignalBus& _signalBus;
    BackendManager& _backendManager;
    save::ISaveManager& _saveManager;
    std::optional<TeamDescription> _team;
    BackendManager::ChatMessages _messages;
    std::vector<std::shared_ptr<const ChatMessageRequestJoin>> _joinRequests;
    bool _subscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
