// The player's name, picture address and statistics. The statistics take
// "SET#<n>" or "INC#<n>" per name; a value lies in 0..2^53-1 and an increment
// in 0..100, "level" never falls, and a request with one refused change
// changes nothing.
#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/backend/ReasonCodes.h"
#include "server/backend/Services.h"
#include "server/storage/Database.h"

#include <charconv>

namespace server {

using Json = nlohmann::json;

namespace {

constexpr std::size_t kNameLength = 64;
constexpr std::size_t kUrlLength = 1024;

// Being [[noreturn]], this lets callers use a value straight after the check that guards it, such
// as the map iterator in UpdateStatistics.
[[noreturn]] void Refuse(const std::string& message) {
    throw ApiError(400, reason::kStatisticRefused, message);
}

// from_chars skips no blanks and takes no plus sign, and the whole text must be used up: "12"
// gives 12, while "12x", " 12", "+12" and "" are refused. A minus sign is accepted, so "-5" gives
// -5 and the callers must check the range themselves.
std::int64_t ParseNumber(std::string_view text, const std::string& name) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) Refuse("statistic '" + name + "': the number is too large");
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Refuse("statistic '" + name + "': not a whole number");
    }
    return value;
}

Json UpdateName(Call& call) {
    const std::string name = fields::Text(call.body, "playerName", kNameLength);
    call.ctx.db.Prepare("UPDATE profiles SET name = ? WHERE id = ?").Bind(name, call.profileId).Run();
    return Json{{"playerName", name}};
}

Json UpdatePictureUrl(Call& call) {
    const std::string url = fields::Text(call.body, "pictureUrl", kUrlLength);
    call.ctx.db.Prepare("UPDATE profiles SET picture_url = ? WHERE id = ?").Bind(url, call.profileId).Run();
    return Json{{"pictureUrl", url}};
}

// The changes are worked out on a copy in memory and written only after the last one has passed. A
// refusal throws out of the first loop, before the first write, which is what makes the request
// all or nothing.
Json UpdateStatistics(Call& call) {
    const Json& changes = fields::Object(call.body, "statistics");
    if (changes.size() > 8) throw ApiError(413, reason::kTooLarge, "too many statistics in one request");
    // The map holds the known names even where no row is stored, so the lookup below doubles as
    // the check for unknown names.
    auto values = profiles::Statistics(call.ctx, call.profileId);
    for (const auto& [name, operation] : changes.items()) {
        auto it = values.find(name);
        if (it == values.end()) Refuse("unknown statistic '" + name + "'");
        if (!operation.is_string()) Refuse("statistic '" + name + "': the change must be a text");
        const std::string& text = operation.get_ref<const std::string&>();
        std::int64_t next = 0;
        if (text.starts_with("SET#")) {
            next = ParseNumber(std::string_view(text).substr(4), name);
        } else if (text.starts_with("INC#")) {
            const std::int64_t increment = ParseNumber(std::string_view(text).substr(4), name);
            // "INC#-1" parses as a number, so the lower bound is needed to keep an increment from
            // lowering a value.
            if (increment < 0 || increment > 100) Refuse("statistic '" + name + "': INC# takes 0 to 100");
            // Values stored by an older server may lie anywhere: the sum is checked.
            if (__builtin_add_overflow(it->second, increment, &next)) Refuse("statistic '" + name + "' would overflow");
        } else {
            Refuse("statistic '" + name + "': the change must be SET#<n> or INC#<n>");
        }
        // "SET#-1" ends here, and so does an increment that leaves a negative stored value below
        // zero: -5 with "INC#3" gives -2.
        if (next < 0) Refuse("statistic '" + name + "' cannot go below 0");
        // Up to this bound a double holds each whole number exactly, so a JSON reader that uses
        // doubles sees the same value.
        if (next > fields::kMaxWhole) Refuse("statistic '" + name + "' cannot go above 2^53-1");
        // An equal level passes: with 7 stored, "SET#7" is accepted and "SET#6" refused.
        if (name == "level" && next < it->second) Refuse("statistic 'level' never falls");
        it->second = next;
    }
    // Unchanged values are written too, so a statistic that had no row gets one here.
    for (const auto& [name, value] : values) {
        call.ctx.db.Prepare("INSERT OR REPLACE INTO statistics (profile_id, name, value) VALUES (?, ?, ?)")
            .Bind(call.profileId, name, value)
            .Run();
    }
    return Json{{"statistics", profiles::StatisticsJson(call.ctx, call.profileId)}};
}

Json ReadStatistics(Call& call) { return Json{{"statistics", profiles::StatisticsJson(call.ctx, call.profileId)}}; }

}  // namespace

void RegisterPlayer(BackendApi& api) {
    api.Add("playerstate/update_name", UpdateName);
    api.Add("playerstate/update_picture_url", UpdatePictureUrl);
    api.Add("playerstatistics/update", UpdateStatistics);
    api.Add("playerstatistics/read", ReadStatistics);
}

}  // namespace server
