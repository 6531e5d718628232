/*
 * Builds the JSON requests for the player's entities and turns the replies into ids or save
 * descriptions. The own-entity calls end in Raw, while look-ups by outside identity go through
 * RunScriptPromise. The save variants wrap the save in its envelope and hand it as text to the
 * general entity methods, which parse it again. Text that is no JSON object is rejected before any
 * request leaves.
 */
#include "online/backend/BrainCloudUserEntityExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/BrainCloudScriptExtensions.h"
#include "online/backend/client/BackendClient.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using platform::promise::Promise;

// Settles the returned promise through the copies held by the callbacks; the reply text is passed
// on unread. The operation is only a view, and the callers here pass string literals, so it stays
// valid however late the client reads it.
Promise<std::string> Raw(BackendClient& client, std::string_view operation, std::string body) {
    Promise<std::string> promise;
    client.Call(
        operation, std::move(body), [promise](const std::string& reply) { promise.Resolve(reply); },
        [promise](std::int32_t status, std::int32_t code, const std::string& error) {
            promise.Reject(BrainCloudFailureException(code, status, error));
        });
    return promise;
}

}  // namespace

Promise<std::string> BrainCloudUserEntityExtensions::EntityCreatePromise(BackendClient& client,
                                                                         const std::string& entityType,
                                                                         const std::string& dataJson) {
    // Members keep the order they were written in.
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(dataJson, nullptr, false);
    // Parsing without exceptions leaves a discarded value for malformed text, so this one test
    // covers broken JSON, empty text and valid values such as 5 or [].
    if (!data.is_object()) {
        return Promise<std::string>::Rejected(BcResponseParseException("The entity data is no JSON object"));
    }
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["entityType"] = entityType;
    body["data"] = std::move(data);
    // The double braces make an object, {"other": 1}; a single pair would make the array ["other",
    // 1].
    body["acl"] = {{"other", 1}};
    return Raw(client, "entity/create", body.dump());
}

// Creates the entity and reads its id from the reply: {"data": {"entityId": "e1"}} resolves with
// "e1". A create that the backend accepted still rejects here when the reply carries no such
// string, although the entity may exist by then.
Promise<std::string> BrainCloudUserEntityExtensions::SaveDataCreatePromise(BackendClient& client,
                                                                           const std::string& saveJson) {
    // The ordered type keeps the save's members in their written order through both parses, here
    // and in EntityCreatePromise; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(saveJson, nullptr, false);
    if (!save.is_object()) {
        return Promise<std::string>::Rejected(BcResponseParseException("The save text is no JSON object"));
    }
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["forceUse"] = false;
    data["saveData"] = std::move(save);
    return EntityCreatePromise(client, "save_data", data.dump()).Then([](const std::string& reply) {
        const auto json = BcResponseParser::ReadReply(reply);
        const auto data = json.find("data");
        // The order of the tests matters. The iterator may be read only once it is known not to be
        // the end, and the const operator[] needs a key that exists, so contains comes before it.
        // Calling find on a reply that is no object just gives the end.
        if (!json.is_object() || data == json.end() || !data->is_object() || !data->contains("entityId") ||
            !(*data)["entityId"].is_string()) {
            throw BcResponseParseException("The entity create reply has no data.entityId");
        }
        // Returned as a string of its own, since the parsed reply dies with this lambda.
        return (*data)["entityId"].get<std::string>();
    });
}

Promise<std::string> BrainCloudUserEntityExtensions::EntityListPromise(BackendClient& client,
                                                                       const std::string& entityType) {
    nlohmann::json body = nlohmann::json::object();
    body["entityType"] = entityType;
    return Raw(client, "entity/list", body.dump());
}

// A backend refusal skips the lambda and reaches the caller as it is; only a reply that arrived is
// parsed.
Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchPromise(BackendClient& client) {
    return EntityListPromise(client, "save_data").Then([](const std::string& reply) {
        return BcResponseParser::ParseSaveData(reply);
    });
}

// Unlike EntityListPromise this runs a cloud script, so the request goes out as "script/run" with
// these three members under "scriptData".
Promise<std::string> BrainCloudUserEntityExtensions::EntityListByAuthPromise(BackendClient& client,
                                                                             const std::string& externalId,
                                                                             const std::string& authType,
                                                                             const std::string& entityType) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["externalId"] = externalId;
    data["authType"] = authType;
    data["entityType"] = entityType;
    return BrainCloudScriptExtensions::RunScriptPromise(client, "entity/entity_get_external", data.dump());
}

Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchByAuthPromise(
    BackendClient& client, const std::string& externalId, const std::string& authType) {
    // The reply is that of a script run and not of an entity list, hence a different reader than
    // in SaveDataSearchPromise.
    return EntityListByAuthPromise(client, externalId, authType, "save_data").Then([](const std::string& reply) {
        return BcResponseParser::ParseExternalSaveData(reply);
    });
}

Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchFacebookPromise(
    BackendClient& client, const std::string& externalId) {
    return SaveDataSearchByAuthPromise(client, externalId, "Facebook");
}
Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchSteamPromise(
    BackendClient& client, const std::string& externalId) {
    return SaveDataSearchByAuthPromise(client, externalId, "Steam");
}
// The identity name sent is "Google", not the "GooglePlay" of the method's name; the script
// receives these names exactly as written here.
Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchGooglePlayPromise(
    BackendClient& client, const std::string& externalId) {
    return SaveDataSearchByAuthPromise(client, externalId, "Google");
}
Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchGameCenterPromise(
    BackendClient& client, const std::string& externalId) {
    return SaveDataSearchByAuthPromise(client, externalId, "GameCenter");
}
Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchApplePromise(
    BackendClient& client, const std::string& externalId) {
    return SaveDataSearchByAuthPromise(client, externalId, "Apple");
}

// Entity type and data travel together with the id, and the data is the complete new content: a
// member left out of dataJson is not merged in from the stored entity.
Promise<void> BrainCloudUserEntityExtensions::EntityUpdatePromise(BackendClient& client, const std::string& entityId,
                                                                  const std::string& entityType,
                                                                  const std::string& dataJson) {
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(dataJson, nullptr, false);
    if (!data.is_object()) return Promise<void>::Rejected(BcResponseParseException("The entity data is no JSON object"));
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["entityId"] = entityId;
    body["entityType"] = entityType;
    body["data"] = std::move(data);
    // Stands for any version, so no conflict is reported: of two updates to one entity, the later
    // one replaces the earlier.
    body["version"] = -1;
    // Drops the reply text to get a Promise<void>; a rejection still passes through.
    return Raw(client, "entity/update", body.dump()).Then([](const std::string&) {});
}

// Needs the id of an existing entity, as SaveDataCreatePromise returns it. The envelope must match
// the one built there, because the readers of saves get both.
Promise<void> BrainCloudUserEntityExtensions::SaveDataUpdatePromise(BackendClient& client, const std::string& entityId,
                                                                    const std::string& saveJson) {
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(saveJson, nullptr, false);
    if (!save.is_object()) return Promise<void>::Rejected(BcResponseParseException("The save text is no JSON object"));
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    // The update replaces the whole data, so a stored forceUse of true becomes false with the next
    // save.
    data["forceUse"] = false;
    data["saveData"] = std::move(save);
    return EntityUpdatePromise(client, entityId, "save_data", data.dump());
}

}  // namespace online
