/*
 * Sends and reads the private messages by which a player asks to join a clan and is answered. Both
 * kinds of message go out through Send, which stores the type as a number in the content, and the
 * inbox query filters on the number of the wanted type. Reading does not mark anything as read, so
 * a handled message keeps coming back until MessagesMarkAsReadPromise is called with its id.
 */
#include "online/backend/clans/BrainCloudMessagingExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudCall.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using platform::promise::Promise;
using Json = nlohmann::ordered_json;

Promise<void> Send(BackendClient& client, const std::string& to, EPrivateMessageType type, const char* subject,
                   const std::string& text) {
    Json content = Json::object();
    content["type"] = static_cast<int>(type);
    content["subject"] = subject;
    content["text"] = text;
    Json body = Json::object();
    // The service takes a list of receivers, so the single id is wrapped: "p1" is sent as ["p1"].
    body["toProfileIds"] = Json::array({to});
    body["contentJson"] = std::move(content);
    return BrainCloudCallPromise(client, "messaging/send", body.dump()).Then([](const std::string&) {});
}

}  // namespace

// The content holds only the type, the subject and an empty text; neither the clan nor the asking
// player is named in it.
Promise<void> BrainCloudMessagingExtensions::TeamJoinRequestMessagePromise(BackendClient& client,
                                                                           const std::string& ownerId) {
    return Send(client, ownerId, EPrivateMessageType::TeamJoinRequest, "joinRequest", "");
}

// The text alone tells acceptance from rejection and is passed on unchecked, so the caller must
// supply the right one.
Promise<void> BrainCloudMessagingExtensions::TeamJoinResponseMessagePromise(BackendClient& client,
                                                                            const std::string& userId,
                                                                            const std::string& text) {
    return Send(client, userId, EPrivateMessageType::TeamJoinResponse, "joinResponse", text);
}

Promise<std::string> BrainCloudMessagingExtensions::MessagingGetMessagesPromise(BackendClient& client,
                                                                                EPrivateMessageType type) {
    Json pagination = Json::object();
    pagination["rowsPerPage"] = kPageRows;
    // Only the first page is requested. With 12 unread messages a call returns 10, and the other 2
    // appear once those 10 are marked read, because the filter below leaves read ones out.
    pagination["pageNumber"] = 1;
    Json criteria = Json::object();
    criteria["msgbox"] = "inbox";
    // The dotted name is one literal key here; the JSON library does not split it into nested
    // objects.
    criteria["message.content.type"] = static_cast<int>(type);
    criteria["read"] = false;
    Json sort = Json::object();
    // The minus sign gives the descending order, newest first; with 1 a full inbox would show its
    // oldest messages instead.
    sort["mbCr"] = -1;
    Json context = Json::object();
    context["pagination"] = std::move(pagination);
    context["searchCriteria"] = std::move(criteria);
    context["sortCriteria"] = std::move(sort);
    Json body = Json::object();
    body["context"] = std::move(context);
    return BrainCloudCallPromise(client, "messaging/get_messages_page", body.dump());
}

// Differs from the response getter below only in the type asked for; both parse the raw page into
// descriptions.
Promise<BrainCloudMessagingExtensions::Messages> BrainCloudMessagingExtensions::TeamJoinRequestMessageGetPromise(
    BackendClient& client) {
    return MessagingGetMessagesPromise(client, EPrivateMessageType::TeamJoinRequest).Then([](const std::string& reply) {
        return BcResponseParser::ParsePrivateMessages(reply);
    });
}

Promise<BrainCloudMessagingExtensions::Messages> BrainCloudMessagingExtensions::TeamJoinResponseMessageGetPromise(
    BackendClient& client) {
    return MessagingGetMessagesPromise(client, EPrivateMessageType::TeamJoinResponse).Then([](const std::string& reply) {
        return BcResponseParser::ParsePrivateMessages(reply);
    });
}

Promise<void> BrainCloudMessagingExtensions::MessagesMarkAsReadPromise(BackendClient& client,
                                                                       const std::string& messageId) {
    Json body = Json::object();
    body["msgbox"] = "inbox";
    // The call takes a list, so one id is wrapped in an array. The box must be the same "inbox"
    // that the query reads.
    body["msgIds"] = Json::array({messageId});
    return BrainCloudCallPromise(client, "messaging/mark_read", body.dump()).Then([](const std::string&) {});
}

// Needs no arguments, so the body is a literal empty object, and the reply text is returned
// unparsed.
Promise<std::string> BrainCloudMessagingExtensions::MessagingGetMessagesCountPromise(BackendClient& client) {
    return BrainCloudCallPromise(client, "messaging/get_counts", "{}");
}

}  // namespace online
