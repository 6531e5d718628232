// The web service client through frames of the headless host against the
// local server: the fields each request sends, the envelopes and their
// validation, the generic query, and what the client refuses to send.

#include "online/web/MailInternal.h"
#include "online/web/Query.h"
#include "online/web/ServerApi.h"
#include "online/web/ServiceInternal.h"
#include "online/web/UniversalQuery.h"
#include "online/web/UserInternal.h"
#include "online/web/UserResponses.h"
#include "online/web/WebQuery.h"
#include "online/web/WebQueryExceptions.h"
#include "platform/json/Json.h"
#include "tests/online/web/WebTestSupport.h"
#include "tests/support/LoopbackServer.h"

#include <zlib.h>

namespace {

using online::MailInternal;
using online::ServerApi;
using online::UserInternal;
using online::WebQuery;
using web_test::Fields;
using Json = nlohmann::json;

// Packs the text in one deflate call. Adding 16 to the window bits of 15 makes zlib write a gzip
// header and trailer instead of its own. The zeroed stream selects zlib's default allocators, and
// the buffer is sized from deflateBound so that Z_FINISH can end the stream in a single pass.
std::string Gzip(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case. Without this cut, zero bytes would trail the gzip
    // data.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class WebServiceClientTest : public web_test::WebWorld {
protected:
    // Makes an account that the later sign-ins of a test can use, with the password "secret-1". It
    // returns a value, so it can't use the ASSERT macros, which need a void function. A failed
    // registration is recorded and gives an empty token, and the test goes on.
    std::string Register(const std::string& login) {
        auto token = UserInternal::Register(*async, Web(), login, "secret-1", "Ann", "en");
        EXPECT_TRUE(Settle(token));
        EXPECT_TRUE(token.IsResolved()) << Failure(token);
        return token.IsResolved() ? token.Value() : std::string();
    }
};

// Walks one account through registration, sign-in, save data, mail and the relay, then compares
// the server's journal with the expected posts. Steps that depend on each other are settled in
// between, and independent ones are sent together.
TEST_F(WebServiceClientTest, EachRequestSendsItsFieldsInOrderAndReadsItsReply) {
    const std::size_t from = ReceivedCount();
    const std::string token = Register("fields@example.test");
    EXPECT_EQ(token.size(), 64u);
    // The save and the mail are planted under the login just registered, so these calls come after
    // Register. They and the identity below don't count among the eight expected posts.
    server->TestCall("/test/web_save", {{"login", "fields@example.test"}, {"save", "{\"current_lvl\":\"7\"}"}});
    server->TestCall("/test/web_mail", {{"login", "fields@example.test"},
                                        {"mail", {{"mail_id", "m-1"}, {"title", "Gift"}, {"reward_count", 5},
                                                  {"gifts", {{{"Type", 0}, {"Count", 30}}}},
                                                  {"properties", {{"level_progress", 4}}}}}});
    server->RegisterIdentity("Steam", "steam-1", "steam-token");

    auto signIn = ServerApi::FromLoginPassword(*async, Web(), "fields@example.test", "secret-1");
    ASSERT_TRUE(Settle(signIn));
    ASSERT_TRUE(signIn.IsResolved()) << Failure(signIn);
    const ServerApi api = signIn.Value();
    EXPECT_EQ(api.GetAccessToken().size(), 64u);
    EXPECT_NE(api.GetAccessToken(), token) << "each sign-in issues a token";

    // These three are started before any frame is stepped, so they can be in flight together and
    // reach the server in any order.
    auto migrated = api.SaveDataMigrated(false);
    auto save = api.GetSaveData();
    auto mails = MailInternal::Get(*async, Web(), api.GetAccessToken());
    ASSERT_TRUE(Settle(migrated) && Settle(save) && Settle(mails));
    EXPECT_TRUE(migrated.IsResolved()) << Failure(migrated);
    ASSERT_TRUE(save.IsResolved()) << Failure(save);
    // The request asks for the gzip format, as the expected fields below show, yet the caller gets
    // plain text. The save is itself JSON but is handed over as a string, not parsed.
    EXPECT_EQ(save.Value(), "{\"current_lvl\":\"7\"}") << "the gzip reply is unpacked";
    ASSERT_TRUE(mails.IsResolved()) << Failure(mails);
    ASSERT_EQ(mails.Value().size(), 1u);
    EXPECT_EQ(mails.Value()[0].title, "Gift");
    EXPECT_EQ(mails.Value()[0].reward_count, 5);
    ASSERT_EQ(mails.Value()[0].gifts.size(), 1u);
    EXPECT_EQ(mails.Value()[0].gifts[0].Count, 30);
    EXPECT_EQ(mails.Value()[0].properties.level_progress, 4);

    // Taking the mail waits until the listing above has settled. Sent together, the two could
    // arrive in either order, and the listing might no longer hold "m-1".
    auto taken = MailInternal::Take(*async, Web(), api.GetAccessToken(), "m-1");
    auto steam = ServerApi::FromSteamUserToken(*async, Web(), "steam-1", "steam-token");
    auto relay = online::ServiceInternal::SendMail(*async, Web(), "Hi", "a body", "1.0.0.1");
    ASSERT_TRUE(Settle(taken) && Settle(steam) && Settle(relay));
    // The value is read only from a resolved promise. Otherwise the failure's text is compared, so
    // a rejection shows its reason in the test output.
    EXPECT_EQ(taken.IsResolved() ? taken.Value().mail_id : Failure(taken), "m-1");
    EXPECT_TRUE(steam.IsResolved()) << Failure(steam);
    ASSERT_TRUE(relay.IsResolved()) << Failure(relay);
    // Unlike the typed calls, the relay does not unwrap the envelope, so the test parses the body
    // and looks up "data" itself.
    EXPECT_EQ(Json::parse(relay.Value())["data"], "stored") << "the relay gives the body as it came";

    const Json received = Received(from);
    struct Expected {
        std::string path;
        Fields fields;
    };
    // Fields are a list of pairs, so their order counts as well: is_migrated and format come after
    // api_version, while mail_id comes before it. The journal shows "(secret)" in place of
    // passwords and tokens, so the test sees that they were sent but not their values.
    const std::vector<Expected> expected = {
        {"/web/user/register",
         {{"login", "fields@example.test"}, {"password", "(secret)"}, {"name", "Ann"}, {"language", "en"},
          {"api_version", "3"}}},
        {"/web/user/authenticate", {{"login", "fields@example.test"}, {"password", "(secret)"}, {"api_version", "3"}}},
        {"/web/user/save_data_migrated", {{"access_token", "(secret)"}, {"api_version", "3"}, {"is_migrated", "false"}}},
        {"/web/user/get_save_data", {{"access_token", "(secret)"}, {"api_version", "3"}, {"format", "gzip"}}},
        {"/web/mail/get", {{"access_token", "(secret)"}, {"api_version", "3"}}},
        {"/web/mail/take", {{"access_token", "(secret)"}, {"mail_id", "m-1"}, {"api_version", "3"}}},
        {"/web/user/steam_authenticate",
         {{"steam_user_id", "steam-1"}, {"steam_access_token", "(secret)"}, {"api_version", "3"}}},
        {"/web/service/send_mail", {{"subject", "Hi"}, {"body", "a body"}, {"ty", "1.0.0.1"}, {"api_version", "3"}}},
    };
    // Together with the search below, equal counts rule out surplus posts: the eight expected
    // paths all differ, so each must match exactly one entry.
    ASSERT_EQ(received.size(), expected.size()) << received.dump(1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Requests sent in the same frame may arrive in either order.
        bool found = false;
        for (const auto& entry : received) {
            if (entry["path"] == expected[i].path) {
                found = true;
                EXPECT_EQ(FieldsOf(entry), expected[i].fields) << expected[i].path;
            }
        }
        EXPECT_TRUE(found) << expected[i].path;
    }
}

// Runs the same check for three providers, each of which has its own path and its own names for
// the id and token fields. A good token must sign in, and a wrong one must reject with the
// server's message.
TEST_F(WebServiceClientTest, SocialSignInsPostTheirOwnFields) {
    struct Case {
        // The three sign-ins share one signature, so a table can hold them as plain values. The
        // strings are the service address, the user id and the token.
        std::function<platform::promise::Promise<ServerApi>(platform::engine::Behaviour&, const std::string&,
                                                            const std::string&, const std::string&)>
            signIn;
        std::string kind, path, idField, tokenField;
    };
    const std::vector<Case> cases = {
        {ServerApi::FromFacebookUserToken, "Facebook", "/web/user/facebook_authenticate", "fb_user_id", "fb_access_token"},
        {ServerApi::FromGooglePlayUserToken, "Google", "/web/user/google_play_authenticate", "gp_user_id", "gp_access_token"},
        {ServerApi::FromGameCenterUserToken, "GameCenter", "/web/user/game_center_authenticate", "gc_user_id",
         "gc_access_token"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The server accepts only identities it has been told about. The id is built from the
        // kind, so the three cases don't share one.
        server->RegisterIdentity(c.kind, "id-" + c.kind, "tok");
        const std::size_t from = ReceivedCount();
        auto good = c.signIn(*async, Web(), "id-" + c.kind, "tok");
        ASSERT_TRUE(Settle(good));
        EXPECT_TRUE(good.IsResolved()) << Failure(good);
        // The first sign-in has already settled, so the journal order is certain: entry 0 is the
        // good request and entry 1 this one. Failure steps the frames itself, so no separate
        // Settle is needed.
        auto bad = c.signIn(*async, Web(), "id-" + c.kind, "wrong");
        EXPECT_EQ(Failure(bad), "the identity provider refused the token");
        const Json received = Received(from);
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0]["path"], c.path);
        EXPECT_EQ(FieldsOf(received[0]),
                  (Fields{{c.idField, "id-" + c.kind}, {c.tokenField, "(secret)"}, {"api_version", "3"}}));
    }
}

// A wrong password and an unknown login must give the same text, so the reply does not tell
// whether an account exists.
TEST_F(WebServiceClientTest, AWrongPasswordRejectsWithTheServicesMessage) {
    Register("wrong@example.test");
    auto signIn = ServerApi::FromLoginPassword(*async, Web(), "wrong@example.test", "not-it");
    EXPECT_EQ(Failure(signIn), "wrong login or password");
    auto unknown = UserInternal::Authentication(*async, Web(), "nobody@example.test", "secret-1");
    EXPECT_EQ(Failure(unknown), "wrong login or password");
}

// Replies the local server never gives, from a scripted loopback server.
class WebEnvelopeTest : public web_test::WebWorld {
protected:
    // Gives each body a route of its own by counting up, so "/reply/0" is followed by "/reply/1"
    // and replies within a test can't be mixed up. The handler keeps copies of the body and
    // content type, since it runs after this function has returned.
    std::string Url(const std::string& body, std::string contentType = "application/json") {
        const std::string path = "/reply/" + std::to_string(next++);
        loopback.Route(path, [body, contentType](const test_support::LoopbackServer::Request&) {
            test_support::LoopbackServer::Reply reply;
            reply.Body = body;
            reply.ContentType = contentType;
            return reply;
        });
        return loopback.Url(path);
    }
    test_support::LoopbackServer loopback;
    int next = 0;
};

TEST_F(WebEnvelopeTest, TypedRepliesResolveWithDataOrRejectWithTheirMessage) {
    using online::UserAuthenticatedResponse;
    struct Case {
        std::string body;
        std::string outcome;  // the token, or the failure's text
    };
    // The rows follow the order of the checks. An unknown extra key is ignored. An empty token, a
    // missing name or missing data fails validation. When "error" is true the server's message
    // wins over validation, and without a message the text is empty, even though the data is null.
    const std::vector<Case> validated = {
        {R"({"data":{"access_token":"t-1","name":"Ann"},"error":false})", "t-1"},
        {R"({"data":{"access_token":"t-2","name":"Ann","extra":1}})", "t-2"},
        {R"({"data":{"access_token":"","name":"Ann"},"error":false})", "Validation error!"},
        {R"({"data":{"access_token":"t-3"},"error":false})", "Validation error!"},
        {R"({"error":false})", "Validation error!"},
        {R"({"data":{"access_token":"t-4","name":"Ann"},"error":true,"error_message":"blocked"})", "blocked"},
        {R"({"data":null,"error":true})", ""},
    };
    for (const auto& c : validated) {
        auto reply = WebQuery::QueryJSONObjectAndValidate<UserAuthenticatedResponse>(*async, Url(c.body), {});
        ASSERT_TRUE(Settle(reply)) << c.body;
        // The table has one column for both results, so a token is compared when the promise
        // resolved and the failure's text when it did not.
        EXPECT_EQ(reply.IsResolved() ? reply.Value().access_token : Failure(reply), c.outcome) << c.body;
    }
    // With a plain string as the type there is no validation step, so these three show the parser
    // and the conversion alone: text that is no JSON, a fitting value, and an object where a text
    // is expected.
    auto notJson = WebQuery::QueryJSONObject<std::string>(*async, Url("<html>"), {});
    EXPECT_THAT(Failure(notJson), testing::HasSubstr("JSON parse error"));
    auto plain = WebQuery::QueryJSONObject<std::string>(*async, Url(R"({"data":"ok"})"), {});
    ASSERT_TRUE(Settle(plain));
    EXPECT_EQ(plain.Value(), "ok");
    auto wrongType = WebQuery::QueryJSONObject<std::string>(*async, Url(R"({"data":{"a":1}})"), {});
    EXPECT_THAT(Failure(wrongType), testing::HasSubstr("expected a text"));
}

// Unpacking depends on the request's own "format" field, not on what the reply looks like: the
// same packed bytes come back unpacked in the first call and untouched in the second.
TEST_F(WebEnvelopeTest, AGzipReplyIsUnpackedOnlyWhenAskedAndOnlyUpToItsLimit) {
    const std::string packed = Gzip(R"({"data":"unpacked"})");
    auto asked = WebQuery::QueryJSONObject<std::string>(*async, Url(packed, "application/octet-stream"),
                                                        {{"format", "gzip"}});
    ASSERT_TRUE(Settle(asked));
    EXPECT_EQ(asked.IsResolved() ? asked.Value() : Failure(asked), "unpacked");
    auto notAsked = WebQuery::Query(*async, Url(packed, "application/octet-stream"), {});
    ASSERT_TRUE(Settle(notAsked));
    EXPECT_EQ(notAsked.Value(), packed);

    // One space more than the limit allows. Equal characters pack so well that the reply stays
    // under 64 KiB, so it is the unpacked size that is refused and not the size of the transfer.
    const std::string bomb = Gzip(std::string(WebQuery::MaxInflatedBytes + 1, ' '));
    ASSERT_LT(bomb.size(), 64u * 1024);
    auto exploded = WebQuery::Query(*async, Url(bomb, "application/octet-stream"), {{"format", "gzip"}});
    EXPECT_THAT(Failure(exploded), testing::HasSubstr("unpacks to more than"));
    EXPECT_TRUE(exploded.IsRejected());
}

TEST_F(WebServiceClientTest, FailuresKeepTheirHttpStatus) {
    // The server has no such path, so the reply is a 404.
    auto missing = WebQuery::Query(*async, Web() + "/user/pass_level", {{"api_version", "3"}});
    ASSERT_TRUE(Settle(missing));
    ASSERT_TRUE(missing.IsRejected());
    // The promise holds its error as an exception pointer. Rethrowing it is the way to reach the
    // concrete type and with it the status, which the message alone would not give.
    try {
        std::rethrow_exception(missing.Error());
    } catch (const online::WebHttpException& error) {
        EXPECT_EQ(error.Status(), 404);
    } catch (...) {
        ADD_FAILURE() << "an HTTP error is a WebHttpException";
    }
    // This is expected to fail at the connection, before there is any HTTP status, and so must
    // surface as a different exception type from the 404 above.
    auto closed = WebQuery::Query(*async, "http://127.0.0.1:1/web/user/authenticate", {});
    ASSERT_TRUE(Settle(closed));
    EXPECT_THROW(std::rethrow_exception(closed.Error()), core::AsyncWebRequest::NetworkErrorException);
}

// Three addresses with three secret fields each make nine refusals. Plain http is refused for a
// foreign host and for a private network address alike, and ftp is refused even though it points
// to this machine.
TEST_F(WebServiceClientTest, SecretsGoOnlyOverHttpsOrToThisMachine) {
    for (const std::string url : {"http://example.invalid/web", "http://10.1.2.3/web", "ftp://127.0.0.1/web"}) {
        for (const char* secret : {"password", "access_token", "steam_access_token"}) {
            auto refused = WebQuery::Query(*async, url + "/user/authenticate", {{"login", "a"}, {secret, "s"}});
            // This has to be checked before Failure, which steps frames: only a promise already
            // settled here proves that the refusal came from the call itself.
            ASSERT_FALSE(refused.IsPending()) << "refused before anything is sent: " << url;
            EXPECT_THAT(Failure(refused), testing::HasSubstr("only over https")) << url << " " << secret;
            // The value is searched with its quotes, since a bare s would occur in nearly any
            // message.
            EXPECT_THAT(Failure(refused), testing::Not(testing::HasSubstr("\"s\""))) << "the secret is never shown";
        }
    }
    // The opposite case, plain http to this machine. A network error instead of a refusal shows
    // that the request got as far as connecting.
    auto mailRelay = WebQuery::Query(*async, "http://127.0.0.1:1/web/service/send_mail", {{"subject", "x"}});
    ASSERT_TRUE(Settle(mailRelay));
    EXPECT_THROW(std::rethrow_exception(mailRelay.Error()), core::AsyncWebRequest::NetworkErrorException)
        << "loopback http is tried";
}

TEST_F(WebServiceClientTest, TheGenericQueryAddsTheTokenAndReadsTheGenericErrorKeys) {
    const std::string token = Register("generic@example.test");
    const std::size_t from = ReceivedCount();
    // The parameters sit in a map, so they go out sorted by key: "a" before "b", although "b" is
    // given first. The token and the API version are appended after them.
    auto query = std::make_shared<online::Query>("mail/get", std::map<std::string, std::string>{{"b", "2"}, {"a", "1"}});
    auto sent = online::UniversalQuery::SendQuery(*async, Web(), token, query);
    // The state has already changed when SendQuery returns, before any frame has run.
    EXPECT_EQ(query->State, online::Query::EState::Sending);
    ASSERT_TRUE(Settle(sent));
    EXPECT_TRUE(sent.IsResolved()) << Failure(sent);
    const Json received = Received(from);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(FieldsOf(received[0]), (Fields{{"a", "1"}, {"b", "2"}, {"access_token", "(secret)"}, {"api_version", "3"}}));

    // This query carries a token the server never issued, to draw an error reply from the real
    // service.
    auto badToken = online::UniversalQuery::SendQuery(*async, Web(), "made-up",
                                                      std::make_shared<online::Query>("mail/get", std::map<std::string, std::string>{}));
    EXPECT_EQ(Failure(badToken), "invalid access token") << "the generic reader takes \"errorMessage\"";

    // The client adds these two keys itself, so a caller's parameter of the same name would
    // collide with them. Such a query is refused at once and its state stays Waiting, as if it had
    // never been handed over.
    for (const char* key : {"access_token", "api_version"}) {
        const std::size_t before = ReceivedCount();
        auto twice = std::make_shared<online::Query>("mail/get", std::map<std::string, std::string>{{key, "x"}});
        auto refused = online::UniversalQuery::SendQuery(*async, Web(), token, twice);
        ASSERT_FALSE(refused.IsPending());
        EXPECT_THROW(std::rethrow_exception(refused.Error()), online::QueryRefusedException);
        EXPECT_EQ(twice->State, online::Query::EState::Waiting);
        // A few frames give a request sent by mistake the chance to reach the server before the
        // count is compared.
        Step(3);
        EXPECT_EQ(ReceivedCount(), before) << "nothing was sent";
    }
}

// The generic reader is looser than the typed one. It rejects only when "error" is true, prefers
// "errorMessage" when both spellings are present, and accepts a reply without an envelope, even a
// bare array.
TEST_F(WebEnvelopeTest, TheGenericQueryRejectsOnlyOnAnErrorThatIsTrue) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"error":true})", ""},
        {R"({"error":true,"errorMessage":"no","error_message":"other"})", "no"},
        {R"({"error":false,"errorMessage":"ignored"})", "<resolved>"},
        {R"({"data":1})", "<resolved>"},
        {R"([1,2])", "<resolved>"},
    };
    for (const auto& [body, outcome] : cases) {
        // SendQuery takes a base address and a path relative to it, while Url gives a full
        // address. Cutting off the base and one more character for the slash leaves a path such as
        // "reply/0".
        auto sent = online::UniversalQuery::SendQuery(*async, loopback.Url(""), "t",
                                                      std::make_shared<online::Query>(Url(body).substr(loopback.Url("").size() + 1),
                                                                                      std::map<std::string, std::string>{}));
        ASSERT_TRUE(Settle(sent)) << body;
        EXPECT_EQ(sent.IsResolved() ? "<resolved>" : Failure(sent), outcome) << body;
    }
}

// An empty map still gives the question mark. Keys are encoded like values, a space becomes %20
// and not a plus sign, and é is encoded byte by byte from its UTF-8 form as %C3%A9.
TEST(WebQueryText, QueryStringsEncodeEverythingButTheUnreservedCharacters) {
    EXPECT_EQ(WebQuery::ToQueryString({}), "?");
    EXPECT_EQ(WebQuery::ToQueryString({{"a", "1"}, {"b c", "x&y=z/é~._-"}}), "?a=1&b%20c=x%26y%3Dz%2F%C3%A9~._-");
    EXPECT_EQ(online::QueryTypeExtension::ParamFormat(online::EQueryType::Unknown), "");
    EXPECT_EQ(online::QueryTypeExtension::ParamFormat(online::EQueryType::PassLevel), "level={0}");
    // Unknown is a valid type with an empty format, whereas a number outside the enumeration
    // throws.
    EXPECT_THROW(online::QueryTypeExtension::ParamFormat(static_cast<online::EQueryType>(7)), std::invalid_argument);
    const online::Query query("path", {});
    EXPECT_EQ(query.Type, online::EQueryType::Unknown);
    EXPECT_EQ(query.State, online::Query::EState::Waiting);
}

}  // namespace
