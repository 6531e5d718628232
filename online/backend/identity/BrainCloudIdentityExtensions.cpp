#include "online/backend/identity/BrainCloudIdentityExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudCall.h"
#include "online/backend/BrainCloudScriptExtensions.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using platform::promise::Promise;
using Json = nlohmann::ordered_json;
using X = BrainCloudIdentityExtensions;

constexpr std::int32_t kOtherProfile = 40207;
constexpr std::int32_t kAlreadyHere = 40211;
constexpr std::int32_t kOtherOfKind = 40212;

}  // namespace

Promise<bool> X::AttachPromise(BackendClient& client, const std::string& authType, const std::string& id,
                               const std::string& token) {
    Json body = Json::object();
    body["authType"] = authType;
    body["externalId"] = id;
    body["authToken"] = token;
    return BrainCloudCallPromise(client, "identity/attach", body.dump())
        .Then([](const std::string&) { return false; })
        .Catch([](std::exception_ptr error) -> bool {
            try {
                std::rethrow_exception(error);
            } catch (const BrainCloudFailureException& failure) {
                if (failure.Code == kOtherProfile || failure.Code == kOtherOfKind) return true;
                if (failure.Code == kAlreadyHere) return false;
                throw;
            }
        });
}

Promise<bool> X::AttachSteamPromise(BackendClient& client, const std::string& id, const std::string& token) {
    return AttachPromise(client, kSteam, id, token);
}
Promise<bool> X::AttachFacebookPromise(BackendClient& client, const std::string& id, const std::string& token) {
    return AttachPromise(client, kFacebook, id, token);
}
Promise<bool> X::AttachGooglePlayPromise(BackendClient& client, const std::string& id, const std::string& token) {
    return AttachPromise(client, kGoogle, id, token);
}
Promise<bool> X::AttachApplePromise(BackendClient& client, const std::string& id, const std::string& token) {
    return AttachPromise(client, kApple, id, token);
}
Promise<bool> X::AttachGameCenterPromise(BackendClient& client, const std::string& id) {
    return AttachPromise(client, kGameCenter, id, "");
}

Promise<void> X::DetachPromise(BackendClient& client, const std::string& authType, const std::string& id) {
    Json body = Json::object();
    body["authType"] = authType;
    body["externalId"] = id;
    body["continueAsAnonymous"] = true;
    return BrainCloudCallPromise(client, "identity/detach", body.dump()).Then([](const std::string&) {});
}

Promise<void> X::DetachSteamPromise(BackendClient& client, const std::string& id) { return DetachPromise(client, kSteam, id); }
Promise<void> X::DetachFacebookPromise(BackendClient& client, const std::string& id) {
    return DetachPromise(client, kFacebook, id);
}
Promise<void> X::DetachGooglePlayPromise(BackendClient& client, const std::string& id) {
    return DetachPromise(client, kGoogle, id);
}
Promise<void> X::DetachGameCenterPromise(BackendClient& client, const std::string& id) {
    return DetachPromise(client, kGameCenter, id);
}
Promise<void> X::DetachApplePromise(BackendClient& client, const std::string& id) { return DetachPromise(client, kApple, id); }

Promise<void> X::RebindIdentityPromise(BackendClient& client, const std::string& externalId,
                                       const std::string& authToken, const std::string& authType) {
    Json data = Json::object();
    data["externalId"] = externalId;
    data["authToken"] = authToken;
    data["authType"] = authType;
    return BrainCloudScriptExtensions::RunScriptPromise(client, "identity/identity_rebind", data.dump())
        .Then([](const std::string&) {});
}

Promise<void> X::RebindSteamPromise(BackendClient& client, const std::string& id, const std::string& token) {
    return RebindIdentityPromise(client, id, token, kSteam);
}
Promise<void> X::RebindFacebookPromise(BackendClient& client, const std::string& id, const std::string& token) {
    return RebindIdentityPromise(client, id, token, kFacebook);
}
Promise<void> X::RebindGooglePlayPromise(BackendClient& client, const std::string& id, const std::string& token) {
    return RebindIdentityPromise(client, id, token, kGoogle);
}
Promise<void> X::RebindGameCenterPromise(BackendClient& client, const std::string& id) {
    return RebindIdentityPromise(client, id, "", kGameCenter);
}
Promise<void> X::RebindApplePromise(BackendClient& client, const std::string& id) {
    return RebindIdentityPromise(client, id, "", kApple);
}

Promise<bool> X::TryReconnect(BackendClient& client) {
    if (client.IsAuthenticated()) return Promise<bool>::Resolved(true);
    Promise<bool> done;
    client.Reconnect([done](const std::string&) { done.Resolve(true); },
                     [done](std::int32_t, std::int32_t, const std::string&) { done.Resolve(false); });
    return done;
}

Promise<std::map<std::string, std::string>> X::GetIdentities(BackendClient& client) {
    using Map = std::map<std::string, std::string>;
    BackendClient* target = &client;
    return TryReconnect(client).Then([target](bool signedIn) -> Promise<Map> {
        if (!signedIn) return Promise<Map>::Resolved(Map{});
        return BrainCloudCallPromise(*target, "identity/get_identities", "{}")
            .Then([](const std::string& reply) {
                Map identities;
                const auto json = BcResponseParser::ReadReply(reply);
                const auto data = json.is_object() ? json.find("data") : json.end();
                if (data == json.end() || !data->is_object()) return identities;
                const auto list = data->find("identities");
                if (list == data->end() || !list->is_object()) return identities;
                for (auto it = list->begin(); it != list->end(); ++it) {
                    identities[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
                }
                return identities;
            })
            .Catch([](std::exception_ptr) { return Map{}; });
    });
}

AuthenticationType X::ConvertIdentity(const std::string& type) {
    if (type == kFacebook) return AuthenticationType::Facebook;
    if (type == kGoogle) return AuthenticationType::GooglePlay;
    if (type == kGameCenter) return AuthenticationType::GameCenter;
    if (type == kApple) return AuthenticationType::Apple;
    return AuthenticationType::Anonymous;
}

}  // namespace online
