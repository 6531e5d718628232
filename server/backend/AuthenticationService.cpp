// Sign-in: anonymous, with an external identity checked by the identity
// provider, and reconnection with the reconnect token of an earlier sign-in.
#include "server/auth/Crypto.h"
#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/backend/ReasonCodes.h"
#include "server/backend/Services.h"
#include "server/storage/Database.h"

namespace server {

using Json = nlohmann::json;

namespace {

// The shared end of anonymous and external sign-in. It issues a new reconnect token, which may
// push out the profile's oldest one, so Reconnect does not use it.
Json OpenSession(Call& call, const std::string& profileId, bool newUser) {
    profiles::StampLogin(call.ctx, profileId);
    Json data = profiles::SignInData(call.ctx, profileId);
    data["sessionId"] = call.ctx.sessions.Open(profileId);
    data["reconnectToken"] = call.ctx.sessions.IssueReconnectToken(profileId);
    data["newUser"] = newUser;
    return data;
}

Json Anonymous(Call& call) {
    const std::string anonymousId = fields::OptionalText(call.body, "anonymousId", 256);
    const std::string profileId = fields::OptionalText(call.body, "profileId");
    if (anonymousId.empty()) {
        // A new player: the server makes the anonymous id, the player's key to
        // this profile, and keeps only its digest.
        const std::string created = crypto::RandomToken();
        const std::string id = profiles::Create(call.ctx, call.body);
        // Only the digest is written, so the reply below is the one place where the player
        // receives this id in plain form.
        call.ctx.db.Prepare("UPDATE profiles SET anonymous_hash = ? WHERE id = ?")
            .Bind(crypto::Sha256Hex(created), id)
            .Run();
        Json data = OpenSession(call, id, true);
        data["anonymousId"] = created;
        return data;
    }
    Statement statement = call.ctx.db.Prepare("SELECT id FROM profiles WHERE anonymous_hash = ?");
    statement.Bind(crypto::Sha256Hex(anonymousId));
    if (!statement.Step()) throw ApiError(403, reason::kCredentialsRefused, "unknown anonymous id");
    const std::string id = statement.Text(0);
    // The profile id is optional, but when sent it must agree with the one found through the
    // anonymous id. The anonymous id alone decides which profile is opened.
    if (!profileId.empty() && profileId != id) {
        throw ApiError(403, reason::kCredentialsRefused, "the anonymous id belongs to another profile");
    }
    profiles::UpdateDevice(call.ctx, id, call.body);
    return OpenSession(call, id, false);
}

Json External(Call& call) {
    const std::string authType = fields::Text(call.body, "authType");
    profiles::RequireAuthType(authType);
    const std::string externalId = fields::Text(call.body, "externalId", 256);
    const std::string token = fields::OptionalText(call.body, "authToken", fields::kLongText);
    const bool forceCreate = fields::OptionalBool(call.body, "forceCreate", false);
    // The provider is asked before the identity is looked up, so a refused token gets the same
    // answer whether or not a profile has that identity.
    if (!profiles::ProviderAccepts(call.ctx, authType, externalId, token)) {
        throw ApiError(403, reason::kCredentialsRefused, "the identity provider refused the token");
    }
    // An identity that already has a profile signs in to it even when forceCreate is set, so no
    // second profile is made for it.
    if (auto owner = profiles::IdentityOwner(call.ctx, authType, externalId)) {
        profiles::UpdateDevice(call.ctx, *owner, call.body);
        return OpenSession(call, *owner, false);
    }
    // Tells the caller that the identity was accepted but is unknown here; a repeat with
    // forceCreate set goes on to create the profile.
    if (!forceCreate) throw ApiError(403, reason::kNoProfileForIdentity, "no profile has this identity");
    const std::string id = profiles::Create(call.ctx, call.body);
    // Needs the id that Create returned. Both writes belong to the transaction opened by
    // BackendApi::Handle, so a failure here undoes the new profile as well.
    call.ctx.db.Prepare("INSERT INTO identities (auth_type, external_id, profile_id) VALUES (?, ?, ?)")
        .Bind(authType, externalId, id)
        .Run();
    return OpenSession(call, id, true);
}

// Opens a new session but hands back the reconnect token it was given. Repeated reconnects
// therefore do not use up the five tokens kept for a profile.
Json Reconnect(Call& call) {
    const std::string profileId = fields::Text(call.body, "profileId");
    const std::string token = fields::Text(call.body, "reconnectToken", 256);
    if (!call.ctx.sessions.CheckReconnectToken(profileId, token)) {
        throw ApiError(403, reason::kCredentialsRefused, "the reconnect token does not match");
    }
    profiles::StampLogin(call.ctx, profileId);
    Json data = profiles::SignInData(call.ctx, profileId);
    data["sessionId"] = call.ctx.sessions.Open(profileId);
    data["reconnectToken"] = token;
    data["newUser"] = false;
    return data;
}

}  // namespace

// The final false means that no session is needed: call.profileId stays empty in these handlers,
// and the request rate is counted by remote address.
void RegisterAuthentication(BackendApi& api) {
    api.Add("authentication/anonymous", Anonymous, false);
    api.Add("authentication/external", External, false);
    api.Add("authentication/reconnect", Reconnect, false);
}

}  // namespace server
