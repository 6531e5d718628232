#pragma once
// The chat service and the chat scripts as promises on the backend client.
// Posts build the content every client reads: {"rich": {...}, "text"} with
// "messageType" 0 (service note: "serviceType", "customData"), 1 (text) or
// 2 (help request: "helpCount" 0, "helpTaken" 0, "fromUsers" []). A service
// note of TeamCreate stays out of the channel's history. A refusal rejects
// with BrainCloudFailureException; a post reply without a readable
// "data"."msgId" with BcResponseParseException.

#include "online/backend/records/ChatMessageTypes.h"
#include "online/backend/records/IChatMessageDescription.h"
#include "platform/json/JsonFwd.h"
#include "platform/promise/Promise.h"

#include <memory>
#include <string>
#include <vector>

namespace online {

class BackendClient;

class BrainCloudChatExtensions {
public:
    using Messages = std::vector<std::shared_ptr<const IChatMessageDescription>>;

    static platform::promise::Promise<std::string> ChatChannelGetIdPromise(BackendClient& client,
                                                                           const std::string& groupId);
    static platform::promise::Promise<Messages> ChatChannelConnectPromise(BackendClient& client,
                                                                          const std::string& channelId, int maxReturn);
    static platform::promise::Promise<void> ChatChannelDisconnectPromise(BackendClient& client,
                                                                         const std::string& channelId);
    static platform::promise::Promise<std::string> ChatGetRecentMessagesPromise(BackendClient& client,
                                                                                const std::string& channelId,
                                                                                int maxReturn);
    // The new message's id.
    static platform::promise::Promise<std::string> ChatPostMessagePromise(BackendClient& client,
                                                                          const std::string& channelId,
                                                                          const std::string& contentJson,
                                                                          bool recordInHistory);
    // customData: an object, or nullptr for the empty object.
    static platform::promise::Promise<std::string> ChatPostServiceMessagePromise(
        BackendClient& client, const std::string& channelId, EServiceChatMessageType type,
        const std::shared_ptr<const platform::json::Json>& customData);
    static platform::promise::Promise<std::string> ChatPostTextMessagePromise(BackendClient& client,
                                                                              const std::string& channelId,
                                                                              const std::string& text);
    static platform::promise::Promise<std::string> ChatPostRequestHelpMessagePromise(BackendClient& client,
                                                                                     const std::string& channelId);
    // The scripts count as done only when they answer success true; success
    // false (a second gift, nothing left to take) rejects with
    // BrainCloudScriptFailedException.
    static platform::promise::Promise<void> ChatRequestHelpGiveMessagePromise(BackendClient& client,
                                                                              const std::string& channelId,
                                                                              const std::string& messageId,
                                                                              const std::string& fromUserId);
    static platform::promise::Promise<void> ChatRequestHelpTakeMessagePromise(BackendClient& client,
                                                                              const std::string& channelId,
                                                                              const std::string& messageId);
    static platform::promise::Promise<void> ChatDeleteMessagePromise(BackendClient& client,
                                                                     const std::string& channelId,
                                                                     const std::string& messageId);
};

}  // namespace online
