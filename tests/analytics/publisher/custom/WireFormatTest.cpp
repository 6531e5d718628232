// The batch as wire text: members in their order, texts escaped and kept
// byte for byte, and text that is not UTF-8 refused.
#include "analytics/publisher/custom/EventBatchDto.h"
#include "analytics/publisher/custom/PipelineJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Orvex::Analytics::Custom;

// Fills one event, serializes the batch and checks it twice, first as raw text and then parsed.
// Version, SessionId and UserId are left unset, so their expected values 1, the all-zero id and
// null are the defaults.
TEST(WireFormat, TheBatchReadsBackAsSent) {
    DTO::RawEventBatchRequest request;
    request.AppId = "Lorvane_QA";
    request.ApiKey = "6f1d2c3b-4a59-4e8d-9c7b-1a2b3c4d5e6f";
    DTO::RawEventRequest event;
    event.Id = "11111111-1111-4111-8111-111111111111";
    event.EventName = "level_\xD1\x81ompleted";  // a Cyrillic letter
    event.ClientEventTime = *Orvex::Analytics::Custom::Json::ParseTime("2026-05-01T00:00:00.5Z");
    event.ClientUploadTime = event.ClientEventTime;
    // Key and value both hold characters that JSON must escape, among them the control byte 0x01,
    // so the comparison after parsing covers escaping on both sides.
    event.EventProperties = {{"quote\"back\\slash", "line\nfeed\ttab\x01"}};
    request.Events = {event};
    const std::string text = DTO::Serialize(request);
    // Position 0 makes this a prefix check on the raw text; nlohmann::json sorts object keys by
    // default, so the parsed form could not show the member order.
    EXPECT_EQ(text.find(R"({"AppId":"Lorvane_QA","ApiKey":"6f1d2c3b-4a59-4e8d-9c7b-1a2b3c4d5e6f","Events":[{"Id":"11111111-1111-4111-8111-111111111111","EventName":)"),
              0u)
        << text;
    const auto json = nlohmann::json::parse(text);
    const auto& sent = json["Events"][0];
    EXPECT_EQ(sent["EventName"], event.EventName);
    EXPECT_EQ(sent["Version"], 1);
    EXPECT_EQ(sent["SessionId"], "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(sent["UserId"].is_null());
    EXPECT_EQ(sent["ClientEventTime"], "2026-05-01T00:00:00.5+00:00");
    EXPECT_EQ(sent["EventProperties"]["quote\"back\\slash"], "line\nfeed\ttab\x01");
    // With true as second argument the key must not appear anywhere in the text.
    EXPECT_EQ(DTO::Serialize(request, true).find(request.ApiKey), std::string::npos);

    // 0xC3 opens a two-byte UTF-8 sequence that never gets its second byte.
    request.Events[0].EventProperties = {{"bad", "\xC3"}};
    EXPECT_THROW(DTO::Serialize(request), std::runtime_error);
}

}  // namespace
