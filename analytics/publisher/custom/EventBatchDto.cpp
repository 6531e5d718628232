#include "analytics/publisher/custom/EventBatchDto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "analytics/publisher/custom/PipelineJson.h"

namespace Orvex::Analytics::Custom::DTO {
namespace {

using nlohmann::json;

// The length of the UTF-8 sequence at `at`; 0 when it is not well formed.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    std::uint32_t code;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07; }
    else return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// A JSON string; text that is not UTF-8 throws, as the JSON library does.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain characters go in runs.
        std::size_t run = i;
        while (run < text.size()) {
            const unsigned char p = static_cast<unsigned char>(text[run]);
            if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
            ++run;
        }
        if (run > i) {
            out.append(text, i, run - i);
            i = run;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) throw std::runtime_error("a text of the batch is not UTF-8");
            out.append(text, i, length);
            i += length;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void AppendMap(std::string& out, const PropertyMap& map) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendString(out, value);
    }
    out += '}';
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const json* Member(const json& object, std::string_view name) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameName(it.key(), name)) return &*it;
    }
    return nullptr;
}

std::optional<std::string> OptionalText(const json& object, std::string_view name) {
    const json* value = Member(object, name);
    if (value == nullptr || value->is_null()) return std::nullopt;
    if (!value->is_string()) throw std::runtime_error("member " + std::string(name) + " is not a text");
    return value->get<std::string>();
}

RawEventResponse ReadResult(const json& object) {
    if (!object.is_object()) throw std::runtime_error("a result is not an object");
    RawEventResponse result;
    if (const json* success = Member(object, "Success"); success != nullptr && !success->is_null()) {
        if (!success->is_boolean()) throw std::runtime_error("member Success is not a flag");
        result.Success = success->get<bool>();
    }
    result.ExceptionMessage = OptionalText(object, "ExceptionMessage");
    if (const json* errors = Member(object, "ValidationErrors"); errors != nullptr && !errors->is_null()) {
        if (!errors->is_array()) throw std::runtime_error("member ValidationErrors is not an array");
        std::vector<ValidationFailure> failures;
        for (const json& failure : *errors) {
            ValidationFailure item;
            if (failure.is_object()) {
                item.PropertyName = OptionalText(failure, "PropertyName").value_or("");
                item.ErrorMessage = OptionalText(failure, "ErrorMessage").value_or("");
                item.ErrorCode = OptionalText(failure, "ErrorCode").value_or("");
            }
            failures.push_back(std::move(item));
        }
        result.ValidationErrors = std::move(failures);
    }
    return result;
}

}  // namespace

std::string Serialize(const RawEventBatchRequest& request, bool hideApiKey) {
    // Written straight into one text: a batch of 30 events is about 45 KB.
    std::string out;
    out.reserve(1024 + request.Events.size() * 1600);
    out += "{\"AppId\":";
    AppendString(out, request.AppId);
    out += ",\"ApiKey\":";
    AppendString(out, hideApiKey ? std::string_view("(hidden)") : std::string_view(request.ApiKey));
    out += ",\"Events\":[";
    bool first = true;
    for (const RawEventRequest& event : request.Events) {
        if (!first) out += ',';
        first = false;
        out += "{\"Id\":";
        AppendString(out, event.Id);
        out += ",\"EventName\":";
        AppendString(out, event.EventName);
        out += ",\"Version\":";
        out += std::to_string(event.Version);
        out += ",\"SessionId\":";
        AppendString(out, event.SessionId.empty() ? Json::EmptyGuid : event.SessionId);
        out += ",\"UserId\":";
        if (event.UserId) AppendString(out, *event.UserId);
        else out += "null";
        out += ",\"IsUserIdDirty\":";
        out += event.IsUserIdDirty ? "true" : "false";
        out += ",\"UserIdRevision\":";
        out += std::to_string(event.UserIdRevision);
        out += ",\"ClientEventTime\":";
        AppendString(out, Json::FormatTime(event.ClientEventTime, false));
        out += ",\"ClientUploadTime\":";
        AppendString(out, Json::FormatTime(event.ClientUploadTime, false));
        out += ",\"EventProperties\":";
        AppendMap(out, event.EventProperties);
        out += ",\"UserProperties\":";
        AppendMap(out, event.UserProperties);
        out += '}';
    }
    out += "]}";
    return out;
}

std::optional<RawEventBatchResponse> ParseResponse(std::string_view body) {
    if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    const json root = json::parse(body.begin(), body.end());
    if (root.is_null()) return std::nullopt;
    if (!root.is_object()) throw std::runtime_error("the answer is not a JSON object");
    RawEventBatchResponse response;
    response.ExceptionMessage = OptionalText(root, "ExceptionMessage");
    if (const json* ids = Member(root, "UserIds"); ids != nullptr && !ids->is_null()) {
        if (!ids->is_object()) throw std::runtime_error("member UserIds is not an object");
        std::map<std::string, std::string> map;
        for (auto it = ids->begin(); it != ids->end(); ++it) {
            auto session = Json::ParseGuid(it.key());
            if (!session) throw std::runtime_error("UserIds key '" + it.key() + "' is not an identifier");
            if (!it->is_string()) throw std::runtime_error("UserIds value is not a text");
            auto user = Json::ParseGuid(it->get<std::string>());
            if (!user) throw std::runtime_error("UserIds value '" + it->get<std::string>() + "' is not an identifier");
            map[*session] = *user;
        }
        response.UserIds = std::move(map);
    }
    if (const json* results = Member(root, "Results"); results != nullptr && !results->is_null()) {
        if (!results->is_object()) throw std::runtime_error("member Results is not an object");
        std::vector<std::pair<std::string, RawEventResponse>> list;
        for (auto it = results->begin(); it != results->end(); ++it) list.emplace_back(it.key(), ReadResult(*it));
        response.Results = std::move(list);
    }
    return response;
}

EventStatusState DetectEventStatus(const RawEventResponse& response) {
    if (response.Success) return EventStatusState::Success;
    if (response.ValidationErrors && !response.ValidationErrors->empty()) return EventStatusState::ValidationFailed;
    return EventStatusState::ServerFailed;
}

}  // namespace Orvex::Analytics::Custom::DTO
