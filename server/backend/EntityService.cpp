// User entities (the cloud save among them): created, updated and listed by
// their owner only. Another player's saves are read only through the script
// "entity/entity_get_external", after a proven identity conflict.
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

namespace {

// Size limit handed to fields::Dump for an entity's serialised data in both Create and Update, so
// the two must go on sharing it.
constexpr std::size_t kDataBytes = 512 * 1024;
// Compared with the number already stored before an insert: with 19 stored the twentieth is
// accepted, with 20 stored the next is refused.
constexpr int kEntitiesPerType = 20;

// Reads columns by position, so each SELECT whose rows come here must list the same eight columns
// in this order. The data and acl columns hold JSON text, and Json::parse throws if a stored text
// is malformed.
Json EntityJson(const Statement& row) {
    // id, profile_id, type, data, acl, version, created_at, updated_at
    return Json{{"entityId", row.Text(0)},
                {"ownerId", row.Text(1)},
                {"entityType", row.Text(2)},
                {"data", Json::parse(row.Text(3))},
                {"acl", Json::parse(row.Text(4))},
                {"version", row.Int(5)},
                {"createdAt", row.Int(6)},
                {"updatedAt", row.Int(7)}};
}

// Does no permission check of its own: List passes the caller's own id, and GetExternal passes
// another player's id only after its proof step.
Json EntitiesOf(BackendContext& ctx, const std::string& owner, const std::string& type) {
    Json list = Json::array();
    // Several entities can share one millisecond in created_at, so rowid breaks the tie and keeps
    // the order stable between calls.
    Statement statement = ctx.db.Prepare(
        "SELECT id, profile_id, type, data, acl, version, created_at, updated_at FROM entities "
        "WHERE profile_id = ? AND type = ? ORDER BY created_at, rowid");
    statement.Bind(owner, type);
    while (statement.Step()) list.push_back(EntityJson(statement));
    return list;
}

// Every field is read and the per-type limit checked before anything is written, so a refused
// request leaves no row behind. The answer is read back from the table, which gives it the same
// shape as the entries of List.
Json Create(Call& call) {
    const std::string type = fields::Text(call.body, "entityType", 64);
    const std::string data = fields::Dump(fields::Object(call.body, "data"), kDataBytes, "data");
    Json acl = call.body.contains("acl") ? fields::Object(call.body, "acl") : Json::object();
    {
        // The inner block ends the life of the count statement before the INSERT runs.
        Statement count = call.ctx.db.Prepare("SELECT COUNT(*) FROM entities WHERE profile_id = ? AND type = ?");
        count.Bind(call.profileId, type);
        if (count.Step() && count.Int(0) >= kEntitiesPerType) {
            throw ApiError(413, reason::kTooLarge, "too many entities of this type");
        }
    }
    const std::string id = profiles::NewId();
    // One reading of the clock serves both timestamps, so a new entity has createdAt equal to
    // updatedAt.
    const std::int64_t now = call.ctx.clock.NowMs();
    // The acl is serialised while the bind arguments are built, so an exception from Dump comes
    // before Run and nothing is inserted. The version starts at 1.
    call.ctx.db
        .Prepare("INSERT INTO entities (id, profile_id, type, data, acl, version, created_at, updated_at) "
                 "VALUES (?, ?, ?, ?, ?, 1, ?, ?)")
        .Bind(id, call.profileId, type, data, fields::Dump(acl, 1024, "acl"), now, now)
        .Run();
    Statement row = call.ctx.db.Prepare(
        "SELECT id, profile_id, type, data, acl, version, created_at, updated_at FROM entities WHERE id = ?");
    row.Bind(id);
    row.Step();
    return EntityJson(row);
}

// Replaces the data alone; type, owner and acl stay as Create stored them. The checks run from
// missing to foreign to mistyped to outdated, so a caller who does not own the entity learns
// nothing of its type or version.
Json Update(Call& call) {
    const std::string id = fields::Text(call.body, "entityId");
    const std::string type = fields::Text(call.body, "entityType", 64);
    const std::string data = fields::Dump(fields::Object(call.body, "data"), kDataBytes, "data");
    // The value -1 stands for "no version given" and turns off the check below, so the last write
    // then wins.
    const std::int64_t version = fields::OptionalInt(call.body, "version", -1);
    {
        Statement statement = call.ctx.db.Prepare("SELECT profile_id, type, version FROM entities WHERE id = ?");
        statement.Bind(id);
        if (!statement.Step()) throw ApiError(404, reason::kNotFound, "no such entity");
        if (statement.Text(0) != call.profileId) throw ApiError(403, reason::kNotOwner, "the entity is not yours");
        if (statement.Text(1) != type) throw ApiError(400, reason::kBadRequest, "the entity has another type");
        // With version 3 stored, a client that sends 2 gets a 409 and must reload, while one that
        // sends 3 succeeds and finds version 4 in the answer.
        if (version != -1 && version != statement.Int(2)) {
            throw ApiError(409, reason::kBadRequest, "the entity has another version");
        }
    }
    call.ctx.db.Prepare("UPDATE entities SET data = ?, version = version + 1, updated_at = ? WHERE id = ?")
        .Bind(data, call.ctx.clock.NowMs(), id)
        .Run();
    Statement row = call.ctx.db.Prepare(
        "SELECT id, profile_id, type, data, acl, version, created_at, updated_at FROM entities WHERE id = ?");
    row.Bind(id);
    row.Step();
    return EntityJson(row);
}

Json List(Call& call) {
    const std::string type = fields::Text(call.body, "entityType", 64);
    return Json{{"entities", EntitiesOf(call.ctx, call.profileId, type)}};
}

ScriptResult GetExternal(Call& call, const Json& data) {
    const std::string authType = fields::Text(data, "authType");
    profiles::RequireAuthType(authType);
    const std::string externalId = fields::Text(data, "externalId", 256);
    const std::string type = fields::Text(data, "entityType", 64);
    const std::string token = fields::OptionalText(data, "authToken", fields::kLongText);
    // Must stay ahead of the lookup, because nothing after it checks the caller's right to these
    // entities again.
    identity::RequireProof(call.ctx, call.profileId, authType, externalId, token);
    auto owner = profiles::IdentityOwner(call.ctx, authType, externalId);
    // An identity without an owner gives an empty list, not an error.
    Json entities = owner ? EntitiesOf(call.ctx, *owner, type) : Json::array();
    return ScriptResult{true, Json{{"entities", std::move(entities)}}};
}

}  // namespace

void RegisterEntities(BackendApi& api) {
    api.Add("entity/create", Create);
    api.Add("entity/update", Update);
    api.Add("entity/list", List);
    api.AddScript("entity/entity_get_external", GetExternal);
}

}  // namespace server
