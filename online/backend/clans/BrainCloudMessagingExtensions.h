#pragma once
// The messaging service as promises: the clan join request (to the clan's
// owner) and its answer (to the asking player, the clan's id when accepted,
// "" when rejected), the unread first page of the "inbox" for one message
// type (10 rows, newest first), marking read and the counts. A refusal
// rejects with BrainCloudFailureException, a page that cannot be read with
// BcResponseParseException.

#include "online/backend/records/IPrivateMessageDescription.h"
#include "platform/promise/Promise.h"

#include <memory>
#include <string>
#include <vector>

namespace online {

class BackendClient;

class BrainCloudMessagingExtensions {
public:
    using Messages = std::vector<std::shared_ptr<const IPrivateMessageDescription>>;
    static constexpr int kPageRows = 10;

    static platform::promise::Promise<void> TeamJoinRequestMessagePromise(BackendClient& client,
                                                                          const std::string& ownerId);
    static platform::promise::Promise<void> TeamJoinResponseMessagePromise(BackendClient& client,
                                                                           const std::string& userId,
                                                                           const std::string& text);
    static platform::promise::Promise<std::string> MessagingGetMessagesPromise(BackendClient& client,
                                                                               EPrivateMessageType type);
    static platform::promise::Promise<Messages> TeamJoinRequestMessageGetPromise(BackendClient& client);
    static platform::promise::Promise<Messages> TeamJoinResponseMessageGetPromise(BackendClient& client);
    static platform::promise::Promise<void> MessagesMarkAsReadPromise(BackendClient& client,
                                                                      const std::string& messageId);
    static platform::promise::Promise<std::string> MessagingGetMessagesCountPromise(BackendClient& client);
};

}  // namespace online
