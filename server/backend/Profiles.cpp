/*
 * Reads and writes a player's rows through short prepared statements, with the profile id as the
 * key that joins profiles, statistics and identities. Create makes the profile and its zeroed
 * statistics, then hands the device data to UpdateDevice, which later calls can use again to
 * refresh it. SignInData gathers the profile row, the statistics and the identities into one
 * reply; it only reads, so a login time shows up there only if StampLogin ran before it. Most
 * lookups answer a missing row with an empty or zero value, while SignInData throws.
 */
#include "server/backend/Profiles.h"

#include "server/auth/Crypto.h"
#include "server/backend/ApiError.h"
#include "server/backend/JsonFields.h"
#include "server/backend/ReasonCodes.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

namespace server::profiles {

namespace {

// Create stores one zero row per name, and Statistics starts from the same list. A name added here
// therefore reads as 0 for profiles created earlier, without new rows for them.
const char* const kStatistics[] = {"level", "medalCount", "helpCount", "lastActive"};

}  // namespace

// The slices of 8, 4, 4, 4 and 12 take 32 characters in order, so the token must be at least that
// long; a much shorter one would make substr throw.
std::string NewId() {
    const std::string hex = crypto::RandomToken(16);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

// The comparison is exact, letter case included: "Google" is a kind and "google" is not.
bool IsAuthType(const std::string& text) {
    return text == "Facebook" || text == "Google" || text == "Steam" || text == "GameCenter" || text == "Apple";
}

void RequireAuthType(const std::string& text) {
    if (!IsAuthType(text)) throw ApiError(400, reason::kBadRequest, "unknown identity kind '" + text + "'");
}

// Both login times start at 0. The first StampLogin moves that 0 into previous_login, so a
// previous login of 0 means that the player has not signed in before the current time.
std::string Create(BackendContext& ctx, const Json& device) {
    const std::string id = NewId();
    const std::int64_t now = ctx.clock.NowMs();
    ctx.db.Prepare("INSERT INTO profiles (id, created_at, last_login, previous_login) VALUES (?, ?, 0, 0)")
        .Bind(id, now)
        .Run();
    for (const char* name : kStatistics) {
        ctx.db.Prepare("INSERT INTO statistics (profile_id, name, value) VALUES (?, ?, 0)").Bind(id, name).Run();
    }
    UpdateDevice(ctx, id, device);
    return id;
}

// Updates only what the device sent: an empty country or language leaves the stored one as it is,
// and a time zone that is absent or not a number is passed over without an error.
void UpdateDevice(BackendContext& ctx, const std::string& profileId, const Json& device) {
    const std::string country = fields::OptionalText(device, "countryCode", 8);
    const std::string language = fields::OptionalText(device, "languageCode", 16);
    if (!country.empty()) ctx.db.Prepare("UPDATE profiles SET country = ? WHERE id = ?").Bind(country, profileId).Run();
    if (!language.empty()) ctx.db.Prepare("UPDATE profiles SET language = ? WHERE id = ?").Bind(language, profileId).Run();
    if (auto it = device.find("timeZoneOffset"); it != device.end() && it->is_number()) {
        const double hours = it->get<double>();
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // as well. The bounds themselves pass, and so do fractions such as 5.5.
        if (!(hours >= -24.0 && hours <= 24.0)) {
            throw ApiError(400, reason::kBadRequest, "field 'timeZoneOffset' must be from -24 to 24 hours");
        }
        ctx.db.Prepare("UPDATE profiles SET time_zone = ? WHERE id = ?").Bind(hours, profileId).Run();
    }
}

bool Exists(BackendContext& ctx, const std::string& profileId) {
    Statement statement = ctx.db.Prepare("SELECT 1 FROM profiles WHERE id = ?");
    statement.Bind(profileId);
    return statement.Step();
}

// A missing profile and one with an empty name both give an empty text; Exists tells them apart.
std::string Name(BackendContext& ctx, const std::string& profileId) {
    Statement statement = ctx.db.Prepare("SELECT name FROM profiles WHERE id = ?");
    statement.Bind(profileId);
    return statement.Step() ? statement.Text(0) : std::string();
}

std::string PictureUrl(BackendContext& ctx, const std::string& profileId) {
    Statement statement = ctx.db.Prepare("SELECT picture_url FROM profiles WHERE id = ?");
    statement.Bind(profileId);
    return statement.Step() ? statement.Text(0) : std::string();
}

// Stored rows overwrite the zeros set first, so a missing row reads as 0. A stored row whose name
// is not in kStatistics is added to the map as well, and the map keeps the names in alphabetical
// order.
std::map<std::string, std::int64_t> Statistics(BackendContext& ctx, const std::string& profileId) {
    std::map<std::string, std::int64_t> values;
    for (const char* name : kStatistics) values[name] = 0;
    Statement statement = ctx.db.Prepare("SELECT name, value FROM statistics WHERE profile_id = ?");
    statement.Bind(profileId);
    while (statement.Step()) values[statement.Text(0)] = statement.Int(1);
    return values;
}

// A name without a row gives 0, as does an unknown name or profile, so the result does not show
// whether the statistic exists.
std::int64_t Statistic(BackendContext& ctx, const std::string& profileId, const std::string& name) {
    Statement statement = ctx.db.Prepare("SELECT value FROM statistics WHERE profile_id = ? AND name = ?");
    statement.Bind(profileId, name);
    return statement.Step() ? statement.Int(0) : 0;
}

Json StatisticsJson(BackendContext& ctx, const std::string& profileId) {
    Json json = Json::object();
    for (const auto& [name, value] : Statistics(ctx, profileId)) json[name] = value;
    return json;
}

// The kind is the key of the object, so the reply has room for one external id per kind; a second
// row of the same kind would replace the first.
Json IdentitiesJson(BackendContext& ctx, const std::string& profileId) {
    Json json = Json::object();
    Statement statement =
        ctx.db.Prepare("SELECT auth_type, external_id FROM identities WHERE profile_id = ? ORDER BY auth_type");
    statement.Bind(profileId);
    while (statement.Step()) json[statement.Text(0)] = statement.Text(1);
    return json;
}

// SQL takes the right-hand sides from the row as it was before the update, so one statement does
// the shift. With last_login 100 and the clock at 250, the row ends with previous_login 100 and
// last_login 250.
void StampLogin(BackendContext& ctx, const std::string& profileId) {
    ctx.db.Prepare("UPDATE profiles SET previous_login = last_login, last_login = ? WHERE id = ?")
        .Bind(ctx.clock.NowMs(), profileId)
        .Run();
}

Json SignInData(BackendContext& ctx, const std::string& profileId) {
    Statement statement = ctx.db.Prepare(
        "SELECT name, picture_url, country, language, time_zone, created_at, last_login, previous_login "
        "FROM profiles WHERE id = ?");
    statement.Bind(profileId);
    if (!statement.Step()) throw ApiError(404, reason::kNotFound, "no such profile");
    // Kept apart because an empty address goes out as null, whereas an empty name, country or
    // language goes out as an empty text.
    const std::string picture = statement.Text(1);
    Json data = {
        {"profileId", profileId},
        {"playerName", statement.Text(0)},
        {"pictureUrl", picture.empty() ? Json(nullptr) : Json(picture)},
        {"countryCode", statement.Text(2)},
        {"languageCode", statement.Text(3)},
        {"timeZoneOffset", statement.Real(4)},
        {"locationInfo", {{"country", statement.Text(2)}, {"region", ""}, {"city", ""}, {"revenue", 0.7}, {"tier", 3}}},
        {"createdAt", statement.Int(5)},
        {"lastLogin", statement.Int(6)},
        {"previousLogin", statement.Int(7)},
    };
    data["statistics"] = StatisticsJson(ctx, profileId);
    data["identities"] = IdentitiesJson(ctx, profileId);
    // Fixed list, the same for each player; every inner list of pairs becomes an object with
    // "name" and "enabled".
    data["sdkSettings"] = Json::array({
        {{"name", "GCDN"}, {"enabled", true}},
        {{"name", "Firebase"}, {"enabled", true}},
        {{"name", "Vungle"}, {"enabled", true}},
        {{"name", "AppLovin"}, {"enabled", true}},
    });
    return data;
}

std::optional<std::string> IdentityOwner(BackendContext& ctx, const std::string& authType,
                                         const std::string& externalId) {
    Statement statement = ctx.db.Prepare("SELECT profile_id FROM identities WHERE auth_type = ? AND external_id = ?");
    statement.Bind(authType, externalId);
    if (!statement.Step()) return std::nullopt;
    return statement.Text(0);
}

// Only a hash of the token is stored, so the given token is hashed before the comparison. An
// unknown pair of kind and id gives false, the same answer as a wrong token, and the column is
// read only once Step has found a row.
bool ProviderAccepts(BackendContext& ctx, const std::string& authType, const std::string& externalId,
                     const std::string& token) {
    if (token.empty() || externalId.empty()) return false;
    Statement statement =
        ctx.db.Prepare("SELECT token_hash FROM provider_tokens WHERE auth_type = ? AND external_id = ?");
    statement.Bind(authType, externalId);
    return statement.Step() && crypto::SameSecret(statement.Text(0), crypto::Sha256Hex(token));
}

}  // namespace server::profiles
