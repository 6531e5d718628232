/*
 * Builds the web service's requests for accounts, save data, mail and support messages, and hands
 * them to WebQuery, which returns promises. Each call joins the base url with a fixed path and
 * lists its parameters as text pairs. The sign-in calls share SignIn, which adds the API version
 * and reduces the reply to its access token; the others list the version themselves. The token a
 * sign-in yields is what the save data and mail calls take as accessToken.
 */
#include "online/web/UserInternal.h"

#include "online/web/MailInternal.h"
#include "online/web/ServerApi.h"
#include "online/web/ServiceInternal.h"
#include "online/web/UserResponses.h"
#include "online/web/WebQuery.h"

namespace online {
namespace {

// Field values are text, so the number is converted once for all requests. This happens during
// static initialisation, so no request may be started from another source's static initialiser.
const std::string kVersion = std::to_string(ServerApi::ApiVersion);

// Reply cannot be deduced from the arguments, so each caller names it; it needs an access_token
// member. The fields are taken by value because the version is appended to them before they are
// moved on.
template <class Reply>
platform::promise::Promise<std::string> SignIn(platform::engine::Behaviour& runner, std::string address,
                                               WebFields fields) {
    fields.emplace_back("api_version", kVersion);
    // Sign-ins use the validating query, while the calls further down use the plain one. The
    // lambda keeps only the token, so anything else the reply record holds is dropped here.
    return WebQuery::QueryJSONObjectAndValidate<Reply>(runner, std::move(address), std::move(fields))
        .Then([](const Reply& reply) { return reply.access_token; });
}

}  // namespace

// The base url must come without a trailing slash, since the path brings its own: "host" gives
// "host/user/register", while "host/" would give a double slash. The reply record differs from the
// other sign-ins: it reads the token alone.
UserInternal::Promise<std::string> UserInternal::Register(Runner& runner, const std::string& url,
                                                          const std::string& login, const std::string& password,
                                                          const std::string& name, const std::string& language) {
    return SignIn<UserRegisterResponse>(
        runner, url + "/user/register",
        {{"login", login}, {"password", password}, {"name", name}, {"language", language}});
}

// The reply record also reads a name, which SignIn discards; a caller that needs the name has to
// fetch it in another way.
UserInternal::Promise<std::string> UserInternal::Authentication(Runner& runner, const std::string& url,
                                                                const std::string& login,
                                                                const std::string& password) {
    return SignIn<UserAuthenticatedResponse>(runner, url + "/user/authenticate",
                                             {{"login", login}, {"password", password}});
}

// The accessToken passed in goes out as steam_access_token. The text the promise yields is a
// different one, the access_token of the service's reply.
UserInternal::Promise<std::string> UserInternal::AuthenticationSteam(Runner& runner, const std::string& url,
                                                                     const std::string& userId,
                                                                     const std::string& accessToken) {
    return SignIn<UserAuthenticatedResponse>(runner, url + "/user/steam_authenticate",
                                             {{"steam_user_id", userId}, {"steam_access_token", accessToken}});
}

// Follows the Steam sign-in with its own path and fb_ keys; path and key prefix belong together
// and must be changed together.
UserInternal::Promise<std::string> UserInternal::AuthenticationFacebook(Runner& runner, const std::string& url,
                                                                        const std::string& userId,
                                                                        const std::string& accessToken) {
    return SignIn<UserAuthenticatedResponse>(runner, url + "/user/facebook_authenticate",
                                             {{"fb_user_id", userId}, {"fb_access_token", accessToken}});
}

// Same exchange with gp_ keys: the platform's user id and token go in, the service's own token
// comes out.
UserInternal::Promise<std::string> UserInternal::AuthenticationGooglePlay(Runner& runner, const std::string& url,
                                                                          const std::string& userId,
                                                                          const std::string& accessToken) {
    return SignIn<UserAuthenticatedResponse>(runner, url + "/user/google_play_authenticate",
                                             {{"gp_user_id", userId}, {"gp_access_token", accessToken}});
}

// Same exchange with gc_ keys. The caller sees no difference between the sign-ins, as they all
// yield one token text.
UserInternal::Promise<std::string> UserInternal::AuthenticationGameCenter(Runner& runner, const std::string& url,
                                                                          const std::string& userId,
                                                                          const std::string& accessToken) {
    return SignIn<UserAuthenticatedResponse>(runner, url + "/user/game_center_authenticate",
                                             {{"gc_user_id", userId}, {"gc_access_token", accessToken}});
}

// The flag is spelled out as "true" or "false" because the fields carry text. The reply is asked
// for as text and then ignored; the empty continuation is what turns the promise of a text into
// one without a value.
UserInternal::Promise<void> UserInternal::SaveDataMigrated(Runner& runner, const std::string& url,
                                                           const std::string& accessToken, bool migrated) {
    return WebQuery::QueryJSONObject<std::string>(
               runner, url + "/user/save_data_migrated",
               {{"access_token", accessToken}, {"api_version", kVersion}, {"is_migrated", migrated ? "true" : "false"}})
        .Then([](const std::string&) {});
}

// Asks for the gzip format and passes the text on as the query yields it. Nothing is unpacked
// here, so that is left to the caller.
UserInternal::Promise<std::string> UserInternal::GetSaveData(Runner& runner, const std::string& url,
                                                             const std::string& accessToken) {
    return WebQuery::QueryJSONObject<std::string>(
        runner, url + "/user/get_save_data",
        {{"access_token", accessToken}, {"api_version", kVersion}, {"format", "gzip"}});
}

// This request does not go through SignIn, so it has to list api_version itself, as must any new
// request written in this form.
platform::promise::Promise<std::vector<MailDescription>> MailInternal::Get(platform::engine::Behaviour& runner,
                                                                           const std::string& url,
                                                                           const std::string& accessToken) {
    return WebQuery::QueryJSONObject<std::vector<MailDescription>>(
        runner, url + "/mail/get", {{"access_token", accessToken}, {"api_version", kVersion}});
}

// Yields the one mail record from the reply to the take request, not the list that Get yields.
platform::promise::Promise<MailDescription> MailInternal::Take(platform::engine::Behaviour& runner,
                                                               const std::string& url, const std::string& accessToken,
                                                               const std::string& mailId) {
    return WebQuery::QueryJSONObject<MailDescription>(
        runner, url + "/mail/take", {{"access_token", accessToken}, {"mail_id", mailId}, {"api_version", kVersion}});
}

// Uses the plain Query, so the promise yields text and no record is read from it. No access token
// is sent, so a player who has not signed in can use it. The caller's version goes under "ty" and
// is separate from the API version constant.
platform::promise::Promise<std::string> ServiceInternal::SendMail(platform::engine::Behaviour& runner,
                                                                  const std::string& url, const std::string& subject,
                                                                  const std::string& body,
                                                                  const std::string& version) {
    return WebQuery::Query(runner, url + "/service/send_mail",
                           {{"subject", subject}, {"body", body}, {"ty", version}, {"api_version", kVersion}});
}

}  // namespace online
