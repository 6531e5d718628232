// Identities of a profile: attach, detach, list, and the rebind script. A
// rebind or a search of another profile's saves needs a token the identity
// provider accepts, or a conflict this caller proved by such a token in an
// attach of the last 30 minutes; an id alone is never enough.
#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/IdentityProof.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/backend/ReasonCodes.h"
#include "server/backend/Services.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

namespace server {

using Json = nlohmann::json;

namespace identity {

// True when the caller has a recorded conflict for exactly this kind and id that is still fresh.
// The age limit is inclusive: with 30 * 60 * 1000 = 1,800,000 ms, a proof exactly that old still
// counts and one a millisecond older does not.
bool HasProvenConflict(BackendContext& ctx, const std::string& profileId, const std::string& authType,
                       const std::string& externalId) {
    Statement statement = ctx.db.Prepare(
        "SELECT proven_at FROM proven_conflicts WHERE profile_id = ? AND auth_type = ? AND external_id = ?");
    statement.Bind(profileId, authType, externalId);
    // Step comes first because column 0 can be read only once a row has been found; with no row
    // the && ends the test as false.
    return statement.Step() && ctx.clock.NowMs() - statement.Int(0) <= kProofLifetimeMs;
}

// A token, when given, decides alone: a refused one ends in an error and does not fall back to a
// recorded conflict. The conflict is looked up only when the token is empty.
void RequireProof(BackendContext& ctx, const std::string& profileId, const std::string& authType,
                  const std::string& externalId, const std::string& token) {
    if (!token.empty()) {
        if (!profiles::ProviderAccepts(ctx, authType, externalId, token)) {
            throw ApiError(403, reason::kCredentialsRefused, "the identity provider refused the token");
        }
        return;
    }
    if (!HasProvenConflict(ctx, profileId, authType, externalId)) {
        throw ApiError(403, reason::kConflictNotProven,
                       "no verified token and no conflict proven for this identity: attach it first");
    }
}

}  // namespace identity

namespace {

Json Attach(Call& call) {
    const std::string authType = fields::Text(call.body, "authType");
    profiles::RequireAuthType(authType);
    const std::string externalId = fields::Text(call.body, "externalId", 256);
    const std::string token = fields::OptionalText(call.body, "authToken", fields::kLongText);
    // The provider is asked before the owner is looked up, so the conflict row below is written
    // only for a caller whose token was accepted. RequireProof later relies on that row without
    // asking the provider again.
    if (!profiles::ProviderAccepts(call.ctx, authType, externalId, token)) {
        throw ApiError(403, reason::kCredentialsRefused, "the identity provider refused the token");
    }
    if (auto owner = profiles::IdentityOwner(call.ctx, authType, externalId)) {
        if (*owner == call.profileId) {
            throw ApiError(409, reason::kIdentityAlreadyHere, "the identity is already attached to this profile");
        }
        // This row is what HasProvenConflict reads when the caller goes on to rebind without a
        // token, so it has to outlast the refusal thrown right after it. A repeated attach writes
        // the present time again, which starts the 30 minutes anew.
        call.ctx.db
            .Prepare("INSERT OR REPLACE INTO proven_conflicts (profile_id, auth_type, external_id, proven_at) "
                     "VALUES (?, ?, ?, ?)")
            .Bind(call.profileId, authType, externalId, call.ctx.clock.NowMs())
            .Run();
        throw ApiError(409, reason::kIdentityOtherProfile, "the identity belongs to another profile", true);
    }
    {
        // A profile holds at most one identity of each kind. Reaching this point means nobody owns
        // the requested id, so a row found here is a different id of the same kind. The block ends
        // the SELECT before the insert runs.
        Statement statement =
            call.ctx.db.Prepare("SELECT external_id FROM identities WHERE profile_id = ? AND auth_type = ?");
        statement.Bind(call.profileId, authType);
        if (statement.Step()) {
            throw ApiError(409, reason::kKindAlreadyHere, "this profile already has another identity of that kind");
        }
    }
    call.ctx.db.Prepare("INSERT INTO identities (auth_type, external_id, profile_id) VALUES (?, ?, ?)")
        .Bind(authType, externalId, call.profileId)
        .Run();
    return Json{{"identities", profiles::IdentitiesJson(call.ctx, call.profileId)}};
}

// The profile id is part of the DELETE condition, so a caller can remove only its own identities.
// An id that belongs to someone else and one that does not exist give the same 404.
Json Detach(Call& call) {
    const std::string authType = fields::Text(call.body, "authType");
    profiles::RequireAuthType(authType);
    const std::string externalId = fields::Text(call.body, "externalId", 256);
    const int removed =
        call.ctx.db.Prepare("DELETE FROM identities WHERE auth_type = ? AND external_id = ? AND profile_id = ?")
            .Bind(authType, externalId, call.profileId)
            .Run();
    if (removed == 0) throw ApiError(404, reason::kNotFound, "this profile has no such identity");
    return Json{{"identities", profiles::IdentitiesJson(call.ctx, call.profileId)}};
}

Json GetIdentities(Call& call) { return Json{{"identities", profiles::IdentitiesJson(call.ctx, call.profileId)}}; }

// Moves an identity to the caller, taking it from the profile that held it. The proof must come
// before the first DELETE, since everything after it changes stored identities. Fields are read
// from the script's data, not from the request body.
ScriptResult Rebind(Call& call, const Json& data) {
    const std::string authType = fields::Text(data, "authType");
    profiles::RequireAuthType(authType);
    const std::string externalId = fields::Text(data, "externalId", 256);
    const std::string token = fields::OptionalText(data, "authToken", fields::kLongText);
    identity::RequireProof(call.ctx, call.profileId, authType, externalId, token);
    // The caller's own identity of that kind, if any, makes room for this one.
    call.ctx.db.Prepare("DELETE FROM identities WHERE profile_id = ? AND auth_type = ?")
        .Bind(call.profileId, authType)
        .Run();
    // REPLACE takes over the row of the former owner, where a plain insert, as in Attach, expects
    // the identity to be free.
    call.ctx.db.Prepare("INSERT OR REPLACE INTO identities (auth_type, external_id, profile_id) VALUES (?, ?, ?)")
        .Bind(authType, externalId, call.profileId)
        .Run();
    // The conflict is used up by the rebind, so it cannot prove a second one if the identity moves
    // on within the 30 minutes. After a rebind by token there may be no such row, and the DELETE
    // then does nothing.
    call.ctx.db.Prepare("DELETE FROM proven_conflicts WHERE profile_id = ? AND auth_type = ? AND external_id = ?")
        .Bind(call.profileId, authType, externalId)
        .Run();
    return ScriptResult{true, Json{{"identities", profiles::IdentitiesJson(call.ctx, call.profileId)}}};
}

}  // namespace

void RegisterIdentity(BackendApi& api) {
    api.Add("identity/attach", Attach);
    api.Add("identity/detach", Detach);
    api.Add("identity/get_identities", GetIdentities);
    api.AddScript("identity/identity_rebind", Rebind);
}

}  // namespace server
