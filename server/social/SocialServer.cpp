/*
 * Answers the social network and games calls from a State that the test call can change. A log-in
 * or sign-in copies the dialog's user, stores the digest of a fresh random token beside the user's
 * id and returns the token; later calls send it as a bearer token, which Holder maps back to the
 * id. Network tokens and games codes also go into the provider_tokens table, but games sessions do
 * not. Both entry points hold the database lock while they touch State, so it guards the maps as
 * well as the tables.
 */
#include "server/social/SocialServer.h"

#include "server/auth/Crypto.h"
#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/BackendContext.h"
#include "server/backend/JsonFields.h"
#include "server/social/SocialPicture.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace server {

using Json = nlohmann::json;

namespace {

// 60 days are 5,184,000,000 ms, more than 32 bits hold, so the product must start as long long.
constexpr std::int64_t kTokenLifetimeMs = 60LL * 24 * 3600 * 1000;
const char* const kKnownPermissions[] = {"public_profile", "email", "user_friends"};

struct User {
    std::string id;
    std::string name;
    std::string email;
};

// What the next dialog of one service answers.
struct Dialog {
    // One of "granted", "cancelled" and "no_token", as HandleTest enforces. It is not used up by a
    // dialog but holds until the next test call.
    std::string outcome = "granted";
    User user;
};

HttpResponse Refused(int status, const std::string& message) {
    return HttpResponse::Json(status, Json{{"error", {{"message", message}, {"type", "OAuthException"}, {"code", 190}}}}.dump());
}

HttpResponse Picture(const std::string& userId, int side) {
    HttpResponse response;
    response.contentType = "image/png";
    response.body = social::PictureOf(userId, side);
    return response;
}

int QueryInt(const HttpRequest& request, const char* name, int fallback) {
    auto it = request.query.find(name);
    if (it == request.query.end()) return fallback;
    // stoi throws on overflow and on text with no leading number, and both give the fallback;
    // "96px" reads as 96. The range is left to PictureOf, which clamps it.
    try {
        return std::stoi(it->second);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

// Entries are added or overwritten but not removed, so an id found through a network token has its
// user in networkUsers.
struct SocialServer::State {
    Dialog network{"granted", {"fb-local-player", "Local Player", "player@localhost"}};
    Dialog games{"granted", {"gp-local-player", "Local Player", ""}};
    // Digest of a token or session to its user, and the users met.
    std::map<std::string, std::string> networkTokens;
    std::map<std::string, std::string> gamesSessions;
    std::map<std::string, User> networkUsers;
    std::map<std::string, User> gamesUsers;
    // The games player's newest server code (empty while codes are refused).
    std::map<std::string, std::string> gamesCodes;
    // Keyed by player, not by session: a new sign-in of the same player changes the answer for his
    // older sessions too.
    std::map<std::string, bool> gamesCodesRefused;
};

SocialServer::SocialServer(BackendContext& ctx) : _ctx(ctx), _state(std::make_unique<State>()) {}
// Defined here because unique_ptr needs the complete State to delete it.
SocialServer::~SocialServer() = default;

namespace {

// The caller must hold the database lock, as Handle does. The table gets the token's digest, not
// the token.
void RegisterWithProvider(BackendContext& ctx, const char* authType, const std::string& id, const std::string& token) {
    ctx.db.Prepare("INSERT OR REPLACE INTO provider_tokens (auth_type, external_id, token_hash) VALUES (?, ?, ?)")
        .Bind(std::string(authType), id, crypto::Sha256Hex(token))
        .Run();
}

// Null when the request has no bearer token or an unknown one. Otherwise the pointer leads into
// the map, and later insertions do not move it.
const std::string* Holder(const std::map<std::string, std::string>& tokens, const HttpRequest& request) {
    const std::string token = BearerToken(request);
    if (token.empty()) return nullptr;
    auto it = tokens.find(crypto::Sha256Hex(token));
    return it == tokens.end() ? nullptr : &it->second;
}

}  // namespace

HttpResponse SocialServer::Handle(const HttpRequest& request) {
    auto lock = _ctx.db.Lock();
    State& s = *_state;
    const std::string& path = request.path;
    try {
        if (path == "/social/network/login" && request.method == "POST") {
            // An empty body counts as {}. With exceptions off, parse returns a discarded value for
            // bad JSON, which must be tested before a field is read.
            Json body = request.body.empty() ? Json::object() : Json::parse(request.body, nullptr, false);
            if (body.is_discarded() || !body.is_object()) return HttpResponse::Text(400, "the body must be a JSON object");
            // This reply and the next come before a token is made, so neither changes State.
            if (s.network.outcome == "cancelled") return HttpResponse::Json(200, Json{{"cancelled", true}}.dump());
            if (s.network.outcome == "no_token") return HttpResponse::Json(200, Json{{"cancelled", false}}.dump());
            Json granted = Json::array();
            if (body.contains("permissions")) {
                // Grants what is both asked for and known: ["email", "x", 7] gives ["email"].
                // Without the field the list stays empty.
                for (const Json& asked : fields::Array(body, "permissions", 16)) {
                    if (!asked.is_string()) continue;
                    for (const char* known : kKnownPermissions) {
                        if (asked.get<std::string>() == known) granted.push_back(known);
                    }
                }
            }
            const User& user = s.network.user;
            const std::string token = crypto::RandomToken();
            s.networkTokens[crypto::Sha256Hex(token)] = user.id;
            // A copy, so a test call that changes the dialog does not alter a signed-in user until
            // the same id logs in again.
            s.networkUsers[user.id] = user;
            RegisterWithProvider(_ctx, "Facebook", user.id, token);
            return HttpResponse::Json(200, Json{{"cancelled", false},
                                                {"access_token", token},
                                                {"user_id", user.id},
                                                {"expires_at", _ctx.clock.NowMs() + kTokenLifetimeMs},
                                                {"permissions", granted}}
                                               .dump());
        }
        if (path.starts_with("/social/network/graph/") && request.method == "GET") {
            // The token is checked before the rest of the path: an unknown graph path answers 401
            // without a valid token and 404 with one.
            const std::string* holder = Holder(s.networkTokens, request);
            if (holder == nullptr) return Refused(401, "Invalid OAuth access token.");
            const User& user = s.networkUsers.at(*holder);
            if (path == "/social/network/graph/me") {
                auto asked = request.query.find("fields");
                // Unknown names are skipped, and so is an empty email: "id,foo,email" for a user
                // without one replies with the id alone.
                std::string list = asked == request.query.end() ? "id,name" : asked->second;
                Json reply = Json::object();
                std::stringstream names(list);
                for (std::string name; std::getline(names, name, ',');) {
                    if (name == "id") reply["id"] = user.id;
                    else if (name == "name") reply["name"] = user.name;
                    else if (name == "email" && !user.email.empty()) reply["email"] = user.email;
                }
                return HttpResponse::Json(200, reply.dump());
            }
            if (path == "/social/network/graph/me/picture") {
                // The picture is square, so the smaller side wins: height=200 with no width gives
                // 50.
                return Picture(user.id, std::min(QueryInt(request, "height", 50), QueryInt(request, "width", 50)));
            }
            if (path == "/social/network/graph/me/permissions") {
                Json data = Json::array();
                for (const char* known : {"public_profile", "email"}) {
                    data.push_back({{"permission", known}, {"status", "granted"}});
                }
                return HttpResponse::Json(200, Json{{"data", data}}.dump());
            }
            return Refused(404, "Unknown path components");
        }
        if (path == "/social/games/sign_in" && request.method == "POST") {
            if (s.games.outcome == "cancelled") return HttpResponse::Json(200, Json{{"cancelled", true}}.dump());
            const User& user = s.games.user;
            const std::string session = crypto::RandomToken();
            s.gamesSessions[crypto::Sha256Hex(session)] = user.id;
            s.gamesUsers[user.id] = user;
            // With "no_token" the sign-in itself succeeds; the server code is what is withheld.
            s.gamesCodesRefused[user.id] = s.games.outcome == "no_token";
            return HttpResponse::Json(200, Json{{"cancelled", false},
                                                {"player_id", user.id},
                                                {"display_name", user.name},
                                                {"session", session}}
                                               .dump());
        }
        if (path == "/social/games/server_code" && request.method == "POST") {
            const std::string* holder = Holder(s.gamesSessions, request);
            if (holder == nullptr) return Refused(401, "not signed in");
            Json body = request.body.empty() ? Json::object() : Json::parse(request.body, nullptr, false);
            if (body.is_discarded() || !body.is_object()) return HttpResponse::Text(400, "the body must be a JSON object");
            const bool force = fields::OptionalBool(body, "force_refresh", false);
            // Tested before gamesCodes is touched, so a refused call neither makes nor registers a
            // code.
            if (s.gamesCodesRefused[*holder]) return HttpResponse::Json(200, Json{{"code", ""}}.dump());
            // operator[] makes an empty entry on first use, which the test below takes as no code
            // yet. Being a reference, code stores the new value in the map, and calls without
            // force_refresh get it again.
            std::string& code = s.gamesCodes[*holder];
            // A code is good for one use: a fresh one replaces the last at the provider.
            if (force || code.empty()) {
                code = crypto::RandomToken(16);
                RegisterWithProvider(_ctx, "Google", *holder, code);
            }
            return HttpResponse::Json(200, Json{{"code", code}}.dump());
        }
        if (path == "/social/games/avatar" && request.method == "GET") {
            const std::string* holder = Holder(s.gamesSessions, request);
            if (holder == nullptr) return Refused(401, "not signed in");
            return Picture(*holder, 96);
        }
    } catch (const ApiError& error) {
        return HttpResponse::Text(error.HttpStatus, error.what());
    }
    // Also reached by a known path with the wrong method, which therefore answers 404 and not 405.
    return HttpResponse::Text(404, "not found");
}

HttpResponse SocialServer::HandleTest(const HttpRequest& request) {
    if (request.path != "/test/social/dialog") return HttpResponse::Text(404, "no such test call");
    // Unlike in Handle, an empty body is refused here, since it is not valid JSON.
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return HttpResponse::Text(400, "the body must be a JSON object");
    auto lock = _ctx.db.Lock();
    try {
        const std::string network = fields::Text(body, "network");
        const std::string outcome = fields::Text(body, "outcome");
        if (network != "network" && network != "games") return HttpResponse::Text(400, "network: \"network\" or \"games\"");
        if (outcome != "granted" && outcome != "cancelled" && outcome != "no_token") {
            return HttpResponse::Text(400, "outcome: \"granted\", \"cancelled\" or \"no_token\"");
        }
        Dialog& dialog = network == "network" ? _state->network : _state->games;
        dialog.outcome = outcome;
        // Without "user" the dialog keeps its present one. With it the whole User is replaced, so
        // no former name or email remains.
        if (body.contains("user")) {
            const Json& user = fields::Object(body, "user");
            dialog.user = User{fields::Text(user, "id", 256), fields::OptionalText(user, "name", 64),
                               fields::OptionalText(user, "email", 256)};
        }
        return HttpResponse::Json(200, "{}");
    } catch (const ApiError& error) {
        return HttpResponse::Text(error.HttpStatus, error.what());
    }
}

}  // namespace server
