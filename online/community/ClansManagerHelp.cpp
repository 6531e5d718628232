// ClansManager: the help operations on the clan chat.
#include "online/community/ClansManager.h"

#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/signals/SignalBus.h"

#include <stdexcept>
#include <string>

namespace online {

namespace {

using platform::promise::Promise;

// Lets the help commands report a missing clan through the promise, the same way as a backend
// failure, instead of throwing at the caller.
Promise<void> NoClanForHelp() {
    return Promise<void>::Rejected(std::runtime_error("[ClansManager] The player is in no clan"));
}

}  // namespace

// The rejection is written out because NoClanForHelp gives a Promise<void>, not a message.
Promise<std::shared_ptr<const IChatMessageDescription>> ClansManager::ChatSendRequestHelpMessage() {
    if (!_team) {
        return Promise<std::shared_ptr<const IChatMessageDescription>>::Rejected(
            std::runtime_error("[ClansManager] The player is in no clan"));
    }
    return _backendManager.ChatSendRequestHelpMessage(_team->chat_id);
}

// fromUser is the giver's id; HelpManager::GiveHelp passes the player's own.
Promise<void> ClansManager::ChatRequestHelpGiveMessage(const std::string& messageId, const std::string& fromUser) {
    if (!_team) return NoClanForHelp();
    return _backendManager.ChatRequestHelpGiveMessage(_team->chat_id, messageId, fromUser);
}

Promise<void> ClansManager::ChatRequestHelpTakeMessage(const std::string& messageId) {
    if (!_team) return NoClanForHelp();
    return _backendManager.ChatRequestHelpTakeMessage(_team->chat_id, messageId);
}

Promise<void> ClansManager::UpdateHelpStatistics() { return _backendManager.UserUpdateHelpStatistics(); }

// Grants the newest gift only: a HelpCount of 3 means index 2, the third giver. Earlier gifts are
// not made up for.
void ClansManager::PushEnergyForHelp(const ChatMessageHelp& message) {
    const std::int32_t count = message.HelpCount();
    if (count < 1) return;
    const auto index = static_cast<std::size_t>(count - 1);
    const auto& givers = message.FromUsers();
    // The count may run ahead of the list of givers; without this test the lookup below would read
    // past its end.
    if (index >= givers.size()) return;
    const UserDescription* giver = GetUserOnId(givers[index]);
    // A giver who is not found or has no name yields no grant here, whereas HelpManager puts a
    // substitute name in.
    if (giver == nullptr || giver->name.empty()) return;
    _signalBus.Fire(meta::AchievementEventSignal{meta::EAchievementEventType::ReceiveTeamHelp, 1, {}});
    meta::PushEnergyToStorageSignal grant;
    // Built from the message and the gift's index, so the same gift gets the same id each time:
    // message m7 with three gifts gives m7_2.
    grant.Guid = message.Message().id + "_" + std::to_string(index);
    grant.SourceType = meta::EnergyStorage::ESourceType::User;
    grant.SourceName = giver->name;
    grant.Count = _energyManager != nullptr ? _energyManager->EnergyPerGame() : 1;
    _signalBus.Fire(std::move(grant));
}

}  // namespace online
