// The backend's records, failures, times and reply readers, on texts as the
// wire (server/README.md) carries them.

#include "online/backend/BackendManager.h"
#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/BrainCloudHelpers.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageText.h"
#include "online/backend/records/LocationDescription.h"
#include "online/backend/records/SaveDataDescription.h"
#include "online/backend/records/UserDescription.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace {

using namespace online;
using core::DateTime;

// Counts from the epoch, so Ms(0) is the 1970 start that the reply readers give for a null or
// unreadable time.
DateTime Ms(long long ms) { return DateTime{std::chrono::milliseconds(ms)}; }

// Sets just the two fields that ranking and score depend on; the rest keep their defaults.
UserDescription User(int level, int medals) {
    UserDescription user;
    user.last_level = level;
    user.medal_count = medals;
    return user;
}

TEST(BackendRecords, UsersOrderByMedalsThenLevelAndScoreSaturates) {
    // The level gap is made huge on purpose: level 500 with 10 medals still ranks below level 1
    // with 12, so medals alone decide unless they are equal, as in the 3 against 4 pair below.
    const UserDescription tenMedals = User(500, 10), twelveMedals = User(1, 12);
    EXPECT_EQ(tenMedals.CompareTo(&twelveMedals), -1);
    EXPECT_EQ(twelveMedals.CompareTo(&tenMedals), 1);
    const UserDescription lowLevel = User(3, 5), highLevel = User(4, 5);
    EXPECT_EQ(lowLevel.CompareTo(&highLevel), -1);
    EXPECT_EQ(highLevel.CompareTo(&highLevel), 0);
    // A null other gives -1, the same answer as a lower rank, so the sign alone does not tell the
    // two apart.
    EXPECT_EQ(tenMedals.CompareTo(nullptr), -1);
    // The score is level plus medals: 120 + 7 = 127. At the 32-bit limits a plain int sum would be
    // undefined behaviour, so max + 1 has to stay at max and min - 1 at min.
    EXPECT_EQ(User(120, 7).GetScore(), 127);
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(User(max, 1).GetScore(), max);
    EXPECT_EQ(User(min, -1).GetScore(), min);
}

TEST(BackendRecords, NewRecordsHoldTheirDefaults) {
    const LocationDescription location;
    // Only the length of the default country is pinned. The ToString check below builds its text
    // from location.country, so the test holds whichever two letters the default has.
    EXPECT_EQ(location.country.size(), 2u);
    EXPECT_EQ(location.region, "");
    EXPECT_EQ(location.city, "");
    EXPECT_FLOAT_EQ(location.revenue, 0.7f);
    EXPECT_EQ(location.tier, 3);
    // The city is not part of this text, an empty region leaves nothing between the colon and the
    // comma, and the revenue is printed with two decimals (0.7 as 0.70).
    EXPECT_EQ(location.ToString(), "Country: " + location.country + ",\nRegion: ,\nRevenue: 0.70,\nTier: Tier3");
    const AuthenticationDescription login;
    EXPECT_EQ(login.saveEntityId, "");
    for (auto kind : {AuthenticationType::Anonymous, AuthenticationType::Facebook, AuthenticationType::Steam}) {
        EXPECT_FALSE(login.IsIdentityExists(kind));
    }
    // A record made from text alone is already typed for saving, while its id stays empty. The
    // text has to come back unchanged, without being reformatted as JSON.
    const SaveDataDescription upload("{\"a\":\"1\"}");
    EXPECT_EQ(upload.type, "save_data");
    EXPECT_EQ(upload.id, "");
    EXPECT_FALSE(upload.force_use);
    EXPECT_EQ(upload.save_data, "{\"a\":\"1\"}");
}

TEST(BackendRecords, ChatMessagesCompareByTimeAndTheHelpFormNamesTheGivers) {
    ChatMessageUtilM early{"gr:1", "m1", EChatMessageType::Text, Ms(1000)};
    ChatMessageUtilM late{"gr:1", "m2", EChatMessageType::RequestHelp, Ms(2000)};
    const ChatMessageText text(early, {"u1", "Ann", ""}, "hi");
    const ChatMessageHelp help(late, {"u2", "Bob", ""}, 5, 1, {"u3", "u4"});
    const ChatMessageText sameTime(early, {"u9", "Eve", ""}, "yo");
    EXPECT_EQ(text.CompareTo(&help), -1);
    EXPECT_EQ(help.CompareTo(&text), 1);
    // The two messages differ in user and text but share a time, so 0 means "same moment" and must
    // not be taken for equality.
    EXPECT_EQ(text.CompareTo(&sameTime), 0);
    EXPECT_EQ(text.CompareTo(nullptr), -1);
    EXPECT_EQ(text.ToString(),
              "\nChannel id: gr:1,\nMessage id: m1,\nUser id: u1,\nUser name: Ann,\n\nMessage text: hi");
    // Of the two numbers given to the help message, 5 and 1, only the 5 is printed. The givers are
    // joined with a comma and a space, in the order they were passed.
    EXPECT_EQ(help.ToString(),
              "\nChannel id: gr:1,\nMessage id: m2,\nUser id: u2,\nUser name: Bob,\n\nHelp count: 5 \nFrom users: u3, u4");
}

TEST(BackendFailures, TheTextFormHasCodeStatusAndError) {
    // The backend's code comes first and the HTTP status second. Both are integers, so swapped
    // arguments would still compile; the failure callback of a client call takes the code second
    // instead.
    const BrainCloudFailureException failure(40303, 403, "session lapsed");
    EXPECT_STREQ(failure.what(), "Code: 40303\nStatus: 403\nError: session lapsed");
    EXPECT_EQ(failure.Code, 40303);
    EXPECT_EQ(failure.Status, 403);
}

TEST(BackendTimes, MillisecondTextsBecomeInstantsAndBadOnesThe1970Start) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // The fraction is cut, not rounded (123.9 gives 123), and trailing letters spoil the whole
    // text, so "12x" is not read as 12. "nan", "inf" and "1e300" are valid floating-point texts
    // with no millisecond count to match; converting them to an integer unchecked would be
    // undefined, so they too fall back to Ms(0).
    for (const Case& c : {Case{"0", Ms(0)}, Case{"", Ms(0)}, Case{"abc", Ms(0)}, Case{"86400000", Ms(86400000)},
                          Case{"1700000000123.9", Ms(1700000000123)}, Case{"nan", Ms(0)}, Case{"inf", Ms(0)},
                          Case{"1e300", Ms(0)}, Case{"-1e300", Ms(0)}, Case{"12x", Ms(0)}}) {
        EXPECT_EQ(BrainCloudHelpers::GetTime(c.text), c.expected) << c.text;
    }
}

TEST(BackendScriptReplies, TheEnvelopeIsReadAndBrokenOnesRefused) {
    // A script that reports failure with a null response is still a well-formed envelope: the
    // caller gets success == false and a null pointer, not an exception, and the raw text is kept
    // whole.
    const std::string reply = R"({"status":200,"data":{"success":false,"response":null}})";
    const BcScriptResult result = BcResponseParser::ParseScriptResult(reply);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.response, nullptr);
    EXPECT_EQ(result.raw, reply);
    const auto answered = BcResponseParser::ParseScriptResult(R"({"data":{"success":true,"response":{"n":1}}})");
    // Stops the test here on a null response, since the next line dereferences it.
    ASSERT_NE(answered.response, nullptr);
    EXPECT_EQ((*answered.response)["n"], 1);
    // A missing "response" is refused although an explicit null is accepted above. An array as
    // response and a number as success are refused as well: nothing is converted to fit.
    for (const char* broken : {"", "[]", "{}", R"({"data":1})", R"({"data":{"success":true}})",
                               R"({"data":{"success":true,"response":[1]}})", R"({"data":{"success":3,"response":{}}})"}) {
        EXPECT_THROW(BcResponseParser::ParseScriptResult(broken), BcResponseParseException) << broken;
    }
    // Balanced brackets, so this is valid JSON nested 300 deep. It must end in the parser's own
    // exception like the other refused texts.
    std::string deep(300, '[');
    EXPECT_THROW(BcResponseParser::ParseScriptResult(deep + std::string(300, ']')), BcResponseParseException);
}

// A sign-in reply as the server gives it; `patch` replaces members of "data".
std::string SignInReply(const nlohmann::json& patch = nlohmann::json::object()) {
    // The defaults hold deliberate oddities for the reader: two different timeZoneOffset values, a
    // Steam identity, an SDK named "Nope", an "enabled" that is text, and a null lastLogin.
    nlohmann::json data = {
        {"profileId", "p-1"}, {"playerName", "Ann"}, {"pictureUrl", "http://x/a.png"}, {"timeZoneOffset", 5.5},
        {"locationInfo", {{"country", "IN"}, {"region", "KA"}, {"city", "Bengaluru"}, {"revenue", 0.4}, {"tier", 2}, {"timeZoneOffset", 9}}},
        {"statistics", {{"level", 12}, {"medalCount", 3}, {"helpCount", 4}, {"lastActive", 86400000}}},
        {"identities", {{"Facebook", "fb-1"}, {"Steam", "st-1"}, {"Google", "g-1"}}},
        {"sdkSettings", {{{"name", "firebase"}, {"enabled", true}}, {{"name", "Nope"}, {"enabled", true}},
                         {{"name", "AppLovin"}, {"enabled", "yes"}}, {{"name", "GCDN"}, {"enabled", false}}}},
        {"createdAt", 1000}, {"lastLogin", nullptr}, {"previousLogin", 2000}, {"sessionId", "s"}};
    // A key such as "drop:identities" with a null value erases that member; the 5 skips the
    // prefix. Any other null is stored as null, so absent and null can be tested apart. A replaced
    // member is not merged with the old one, which is why the "statistics" patches below list all
    // four fields.
    for (auto& [key, value] : patch.items()) {
        if (value.is_null() && key.rfind("drop:", 0) == 0) data.erase(key.substr(5));
        else data[key] = value;
    }
    return nlohmann::json{{"status", 200}, {"data", data}}.dump();
}

TEST(BackendSignInReplies, EveryMemberIsReadAsTheWireGivesIt) {
    const AuthenticationDescription login = BcResponseParser::ParseAuthentication(SignInReply());
    EXPECT_EQ(login.userDescription.id, "p-1");
    EXPECT_EQ(login.userDescription.name, "Ann");
    EXPECT_EQ(login.userDescription.last_level, 12);
    EXPECT_EQ(login.userDescription.medal_count, 3);
    EXPECT_EQ(login.userDescription.help_count, 4);
    EXPECT_EQ(login.userDescription.avatar_url, "http://x/a.png");
    EXPECT_EQ(login.userDescription.last_active_at, Ms(86400000));
    EXPECT_EQ(login.locationInfo.country, "IN");
    EXPECT_EQ(login.locationInfo.city, "Bengaluru");
    EXPECT_FLOAT_EQ(login.locationInfo.time_zone, 5.5f);  // from "data", not "locationInfo"
    EXPECT_FLOAT_EQ(login.locationInfo.revenue, 0.4f);
    EXPECT_EQ(login.locationInfo.tier, 2);
    // Steam is in the reply but is left out of the list, and the wire's "Google" becomes
    // GooglePlay.
    EXPECT_EQ(login.Identities, (std::vector<AuthenticationType>{AuthenticationType::Facebook, AuthenticationType::GooglePlay}));
    // Two of the four settings survive. The unknown name and the one whose "enabled" is "yes" are
    // skipped without failing the sign-in, while a disabled SDK is kept as an entry. The size must
    // hold before the indexing below.
    ASSERT_EQ(login.sdkAvailabilitiesDescription.SdkAvailabilities.size(), 2u);
    EXPECT_EQ(login.sdkAvailabilitiesDescription.SdkAvailabilities[0].name, app::SDKAvailabilityManager::SDKName::Firebase);
    EXPECT_TRUE(login.sdkAvailabilitiesDescription.SdkAvailabilities[0].enabled);
    EXPECT_EQ(login.sdkAvailabilitiesDescription.SdkAvailabilities[1].name, app::SDKAvailabilityManager::SDKName::GCDN);
    EXPECT_EQ(login.created, Ms(1000));
    EXPECT_EQ(login.lastLogin, Ms(0));
    EXPECT_EQ(login.previousLogin, Ms(2000));
    // The sign-in reply carries neither a save entity nor a clan role, so both keep their
    // defaults.
    EXPECT_EQ(login.saveEntityId, "");
    EXPECT_EQ(login.userDescription.team_role, EClanRole::NONE);
    // A null picture is read as an empty address, whereas a null playerName fails the whole
    // sign-in (see the broken replies below).
    EXPECT_EQ(BcResponseParser::ParseAuthentication(SignInReply({{"pictureUrl", nullptr}})).userDescription.avatar_url, "");
}

TEST(BackendSignInReplies, MissingIdentitiesAreLoggedAndTheRestIsRead) {
    test_support::LogRecorder recorder;
    // The recorder lives on the stack, so the shared_ptr gets a deleter that does nothing. It is
    // declared before the handler and therefore outlives it.
    platform::log::ScopedLogHandler scoped(std::shared_ptr<platform::log::ILogHandler>(&recorder, [](auto*) {}));
    const auto login = BcResponseParser::ParseAuthentication(SignInReply({{"drop:identities", nullptr}}));
    EXPECT_TRUE(login.Identities.empty());
    EXPECT_EQ(login.userDescription.id, "p-1");
    int lines = 0;
    // Each matching entry adds 1, so the check below wants exactly one line with the parser's
    // prefix, not merely some.
    for (const auto& entry : recorder.entries) lines += entry.message.find("[BcResponseParser] ") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(BackendSignInReplies, ARuleBreakingReplyIsAFailedSignIn) {
    // 4294967296 is 2^32: cut to 32 bits it would pass as level 0, so the range has to be checked
    // before narrowing. 1e300 likewise does not fit the float time zone. An SDK entry that lacks
    // "enabled" fails the sign-in, unlike the wrongly typed one above, which is only skipped.
    const std::vector<nlohmann::json> broken = {
        {{"drop:profileId", nullptr}},
        {{"playerName", nullptr}},
        {{"statistics", 3}},
        {{"statistics", {{"level", 4294967296LL}, {"medalCount", 0}, {"helpCount", 0}, {"lastActive", 0}}}},
        {{"statistics", {{"level", 1.5}, {"medalCount", 0}, {"helpCount", 0}, {"lastActive", 0}}}},
        {{"statistics", {{"level", "x"}, {"medalCount", 0}, {"helpCount", 0}, {"lastActive", 0}}}},
        {{"drop:locationInfo", nullptr}},
        {{"timeZoneOffset", "soon"}},
        {{"timeZoneOffset", 1e300}},
        {{"sdkSettings", {{"name", "GCDN"}}}},
        {{"sdkSettings", nlohmann::json::array({{{"name", "GCDN"}}})}},
        {{"drop:createdAt", nullptr}},
    };
    for (const auto& patch : broken) {
        EXPECT_THROW(BcResponseParser::ParseAuthentication(SignInReply(patch)), BcResponseParseException) << patch;
    }
    // Text that is not JSON must surface as the same exception type, so callers need only one
    // handler.
    EXPECT_THROW(BcResponseParser::ParseAuthentication("not json"), BcResponseParseException);
}

TEST(BackendSaveReplies, EntitiesAreReadInOrder) {
    const auto saves = BcResponseParser::ParseSaveData(R"({"data":{"entities":[
        {"entityId":"e1","entityType":"save_data","data":{"forceUse":true,"saveData":{"current_lvl":"12"}},"createdAt":5,"updatedAt":"7"},
        {"entityId":"e2","entityType":"save_data","data":{"forceUse":false}}]}})");
    // The second entity has neither save data nor times and is still kept, because it has
    // "forceUse".
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].id, "e1");
    EXPECT_TRUE(saves[0].force_use);
    // The nested saveData object is handed back as compact JSON text; a missing one gives an empty
    // string.
    EXPECT_EQ(saves[0].save_data, R"({"current_lvl":"12"})");
    // This time is sent as the text "7" while createdAt is a number, so the reader has to accept a
    // time in text form.
    EXPECT_EQ(saves[0].updated_at, Ms(7));
    EXPECT_EQ(saves[1].save_data, "");
    // An entity without "forceUse" is left out alone.
    const auto kept = BcResponseParser::ParseSaveData(R"({"data":{"entities":[{"entityId":"e","entityType":"t","data":{}},
        {"entityId":"e3","entityType":"save_data","data":{"forceUse":false,"saveData":{}}}]}})");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, "e3");
    // One bad entity costs only itself, but an "entities" that is not an array fails the whole
    // reply.
    EXPECT_THROW(BcResponseParser::ParseSaveData(R"({"data":{"entities":{}}})"), BcResponseParseException);
}

}  // namespace
