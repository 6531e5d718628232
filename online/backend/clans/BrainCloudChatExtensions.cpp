/*
 * Turns each chat action into one request through the backend client and returns a promise for its
 * outcome. Connecting, reading and posting call the chat service directly, while giving help,
 * taking help and deleting run cloud scripts whose success flag decides between resolving and
 * rejecting. The service, text and help request posts only build the content and pass it as JSON
 * text to ChatPostMessagePromise, which checks it and sends it. No state is kept between calls,
 * and the continuations capture nothing, so they do not depend on the caller's strings when a
 * reply arrives.
 */
#include "online/backend/clans/BrainCloudChatExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudCall.h"
#include "online/backend/BrainCloudScriptExtensions.h"
#include "online/backend/clans/BrainCloudGroupExtensions.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using platform::promise::Promise;
using Json = nlohmann::ordered_json;

// Takes rich by value and moves it in, so callers hand over their object. Json is the ordered
// variant, so the keys are written as inserted, rich before text.
Json Content(Json rich, const std::string& text) {
    Json content = Json::object();
    content["rich"] = std::move(rich);
    content["text"] = text;
    return content;
}

// A help or delete script: an answer of success false (a second gift, no
// gift left to take) is a failure, never a success.
Promise<void> Script(BackendClient& client, const std::string& name, const Json& data) {
    return BrainCloudScriptExtensions::RunScriptPromise(client, name, data.dump()).Then([](const std::string& reply) {
        // Throwing inside the continuation is what turns an answered script into a rejected
        // promise. The exception carries the whole reply as its message.
        if (!BcResponseParser::ParseScriptResult(reply).success) throw BrainCloudScriptFailedException(reply);
    });
}

// The two ids that the give, take and delete scripts all receive; the give call adds a third key
// before sending.
Json ChannelAndMessage(const std::string& channelId, const std::string& messageId) {
    Json data = Json::object();
    data["channelId"] = channelId;
    data["messageId"] = messageId;
    return data;
}

}  // namespace

Promise<std::string> BrainCloudChatExtensions::ChatChannelGetIdPromise(BackendClient& client,
                                                                       const std::string& groupId) {
    Json body = Json::object();
    body["channelType"] = "gr";
    body["channelSubId"] = groupId;
    return BrainCloudCallPromise(client, "chat/get_channel_id", body.dump()).Then([](const std::string& reply) {
        const auto json = BcResponseParser::ReadReply(reply);
        // A reply whose root is no object yields end(), so the first test below covers both a
        // wrong root and a missing data.
        const auto data = json.is_object() ? json.find("data") : json.end();
        // The order of these tests matters: data is dereferenced only after it is known to exist,
        // and the const operator[] needs a key that is present. A channelId of 7 instead of "7" is
        // refused too, because get<std::string> needs a string.
        if (data == json.end() || !data->is_object() || !data->contains("channelId") ||
            !(*data)["channelId"].is_string()) {
            throw BcResponseParseException("The channel reply has no data.channelId");
        }
        return (*data)["channelId"].get<std::string>();
    });
}

// The connect reply itself brings messages, so they are parsed into descriptions here.
// ChatGetRecentMessagesPromise sends the same two fields but returns the reply text unparsed. In
// both, maxReturn goes out as given, with no range check.
Promise<BrainCloudChatExtensions::Messages> BrainCloudChatExtensions::ChatChannelConnectPromise(
    BackendClient& client, const std::string& channelId, int maxReturn) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["maxReturn"] = maxReturn;
    return BrainCloudCallPromise(client, "chat/connect", body.dump()).Then([](const std::string& reply) {
        return BcResponseParser::ParseChatMessages(reply);
    });
}

Promise<void> BrainCloudChatExtensions::ChatChannelDisconnectPromise(BackendClient& client,
                                                                     const std::string& channelId) {
    // The nested braces build an object with one key, {"channelId": ...}. The empty continuation
    // drops the reply, so the caller learns only whether the call went through.
    return BrainCloudCallPromise(client, "chat/disconnect", Json({{"channelId", channelId}}).dump())
        .Then([](const std::string&) {});
}

Promise<std::string> BrainCloudChatExtensions::ChatGetRecentMessagesPromise(BackendClient& client,
                                                                            const std::string& channelId,
                                                                            int maxReturn) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["maxReturn"] = maxReturn;
    return BrainCloudCallPromise(client, "chat/get_recent", body.dump());
}

Promise<std::string> BrainCloudChatExtensions::ChatPostMessagePromise(BackendClient& client,
                                                                      const std::string& channelId,
                                                                      const std::string& contentJson,
                                                                      bool recordInHistory) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object. The single test below therefore refuses broken JSON as well as valid JSON of another
    // kind, such as [1].
    Json content = Json::parse(contentJson, nullptr, false);
    if (!content.is_object()) {
        // The refusal is a rejected promise and not a throw, so callers meet it on the same path
        // as a server failure. Nothing has been sent at this point.
        return Promise<std::string>::Rejected(BcResponseParseException("The chat content is no JSON object"));
    }
    Json body = Json::object();
    body["channelId"] = channelId;
    // Nested as an object: assigning contentJson itself would send one quoted string, and rich and
    // text would no longer be keys of the content.
    body["content"] = std::move(content);
    body["recordInHistory"] = recordInHistory;
    return BrainCloudCallPromise(client, "chat/post", body.dump()).Then([](const std::string& reply) {
        return BcResponseParser::ParseChatMessageId(reply);
    });
}

Promise<std::string> BrainCloudChatExtensions::ChatPostServiceMessagePromise(
    BackendClient& client, const std::string& channelId, EServiceChatMessageType type,
    const std::shared_ptr<const platform::json::Json>& customData) {
    Json rich = Json::object();
    rich["messageType"] = static_cast<int>(EChatMessageType::Service);
    rich["serviceType"] = static_cast<int>(type);
    // Dumping and parsing rebuilds the value as this file's Json type. A null pointer becomes {},
    // so the customData key is present in every service note.
    rich["customData"] = customData ? Json::parse(customData->dump()) : Json::object();
    return ChatPostMessagePromise(client, channelId, Content(std::move(rich), "").dump(),
                                  type != EServiceChatMessageType::TeamCreate);
}

// The text is passed on unchanged, even when empty. It must be valid UTF-8, because dump throws on
// other bytes during the call itself, before there is a promise to reject.
Promise<std::string> BrainCloudChatExtensions::ChatPostTextMessagePromise(BackendClient& client,
                                                                          const std::string& channelId,
                                                                          const std::string& text) {
    Json rich = Json::object();
    rich["messageType"] = static_cast<int>(EChatMessageType::Text);
    return ChatPostMessagePromise(client, channelId, Content(std::move(rich), text).dump(), true);
}

// The content sent is
// {"rich":{"messageType":2,"helpCount":0,"helpTaken":0,"fromUsers":[]},"text":""}. The list has to
// be created with Json::array(), since a default Json would be written as null.
Promise<std::string> BrainCloudChatExtensions::ChatPostRequestHelpMessagePromise(BackendClient& client,
                                                                                 const std::string& channelId) {
    Json rich = Json::object();
    rich["messageType"] = static_cast<int>(EChatMessageType::RequestHelp);
    rich["helpCount"] = 0;
    rich["helpTaken"] = 0;
    rich["fromUsers"] = Json::array();
    return ChatPostMessagePromise(client, channelId, Content(std::move(rich), "").dump(), true);
}

// Sends only ids; the counters that the help request was posted with are not read or changed on
// this side.
Promise<void> BrainCloudChatExtensions::ChatRequestHelpGiveMessagePromise(BackendClient& client,
                                                                          const std::string& channelId,
                                                                          const std::string& messageId,
                                                                          const std::string& fromUserId) {
    Json data = ChannelAndMessage(channelId, messageId);
    data["fromUserId"] = fromUserId;
    return Script(client, "chat/chat_help_give", data);
}

Promise<void> BrainCloudChatExtensions::ChatRequestHelpTakeMessagePromise(BackendClient& client,
                                                                          const std::string& channelId,
                                                                          const std::string& messageId) {
    return Script(client, "chat/chat_help_take", ChannelAndMessage(channelId, messageId));
}

Promise<void> BrainCloudChatExtensions::ChatDeleteMessagePromise(BackendClient& client, const std::string& channelId,
                                                                 const std::string& messageId) {
    return Script(client, "chat/chat_delete_message", ChannelAndMessage(channelId, messageId));
}

}  // namespace online
