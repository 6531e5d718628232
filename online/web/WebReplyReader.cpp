/*
 * Turns the web service's parsed JSON into user and mail records, one Read overload for each kind
 * of value. The object overloads check the value's shape first, then fill the record member by
 * member through Field, with times going through Date. Failures leave as JsonError, and a failure
 * partway keeps the members already written, so a record must not be used after a throw.
 */
#include "online/web/WebReplyReader.h"

#include "online/community/InboxMessageJson.h"

namespace online {
PLATFORM_JSON_RECORD_WITH_DEFAULT(MailProperties, start_version, version, level_progress, user_id, user_team, country,
                                  language)
}  // namespace online

namespace online::web_reply {
namespace {

using platform::json::Json;
using platform::json::Optional;
constexpr const char* kWhere = "web reply";

// The current value of out is the fallback, so a reused record keeps its old content for an absent
// key; pass a fresh one to get the defaults.
template <class T>
void Field(const Json& value, const char* name, T& out) {
    out = Optional<T>(value, name, out, kWhere);
}

// The number 1500 and the text "1500" both give 1.5 seconds after the start of 1970.
void Date(const Json& value, const char* name, core::DateTime& out) {
    auto it = value.find(name);
    if (it == value.end() || it->is_null()) return;
    std::int64_t ms = 0;
    if (it->is_string()) {
        try {
            std::size_t used = 0;
            ms = std::stoll(it->get<std::string>(), &used);
            // stoll stops at the first character it cannot use: "1500ms" gives used 4 against a
            // size of 6 and is refused. The handler below catches this throw together with stoll's
            // own for empty or out-of-range text, so callers see one kind of error.
            if (used != it->get<std::string>().size()) throw std::invalid_argument("trailing text");
        } catch (const std::exception&) {
            throw platform::json::JsonError(std::string(kWhere) + ": field \"" + name + "\": not a time in milliseconds");
        }
    } else {
        ms = Optional<std::int64_t>(value, name, 0, kWhere);
    }
    out = core::DateTime(std::chrono::milliseconds(ms));
}

void RequireObject(const Json& value) {
    if (!value.is_object()) {
        throw platform::json::JsonError(std::string(kWhere) + ": expected object, found " + value.type_name());
    }
}

}  // namespace

// Unlike a field inside a record, a null here is an error, because there is no default to keep.
void Read(const Json& value, std::string& out) {
    if (!value.is_string()) {
        throw platform::json::JsonError(std::string(kWhere) + ": expected a text, found " + value.type_name());
    }
    out = value.get<std::string>();
}

void Read(const Json& value, UserDescription& out) {
    RequireObject(value);
    Field(value, "id", out.id);
    Field(value, "last_level", out.last_level);
    Field(value, "medal_count", out.medal_count);
    Field(value, "name", out.name);
    Date(value, "last_active_at", out.last_active_at);
    Field(value, "help_count", out.help_count);
    Field(value, "avatar_base64", out.avatar_base64);
    Field(value, "avatar_url", out.avatar_url);
    Field(value, "team_id", out.team_id);
    Field(value, "team_name", out.team_name);
    Field(value, "team_role", out.team_role);
}

// The cast selects the UserDescription overload; without it the call would pick this same function
// and never end.
void Read(const Json& value, UserGetResponse& out) { Read(value, static_cast<UserDescription&>(out)); }

void Read(const Json& value, MailDescription& out) {
    RequireObject(value);
    Field(value, "mail_id", out.mail_id);
    Field(value, "title", out.title);
    Field(value, "body", out.body);
    Field(value, "signature", out.signature);
    Field(value, "gifts", out.gifts);
    Field(value, "url", out.url);
    Field(value, "urlLabel", out.urlLabel);
    Field(value, "reward_name", out.reward_name);
    Field(value, "reward_count", out.reward_count);
    Field(value, "lifetime", out.lifetime);
    Field(value, "priority", out.priority);
    Field(value, "autorun", out.autorun);
    Field(value, "properties", out.properties);
    Date(value, "message_send_time", out.message_send_time);
}

}  // namespace online::web_reply
