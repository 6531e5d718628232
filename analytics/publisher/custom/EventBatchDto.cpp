#include "analytics/publisher/custom/EventBatchDto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "analytics/publisher/custom/PipelineJson.h"

namespace Orvex::Analytics::Custom::DTO {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

ordered_json MapJson(const PropertyMap& map) {
    ordered_json object = ordered_json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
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
    ordered_json body;
    body["AppId"] = request.AppId;
    body["ApiKey"] = hideApiKey ? std::string("(hidden)") : request.ApiKey;
    ordered_json events = ordered_json::array();
    for (const RawEventRequest& event : request.Events) {
        ordered_json item;
        item["Id"] = event.Id;
        item["EventName"] = event.EventName;
        item["Version"] = event.Version;
        item["SessionId"] = event.SessionId.empty() ? Json::EmptyGuid : event.SessionId;
        item["UserId"] = event.UserId ? ordered_json(*event.UserId) : ordered_json(nullptr);
        item["IsUserIdDirty"] = event.IsUserIdDirty;
        item["UserIdRevision"] = event.UserIdRevision;
        item["ClientEventTime"] = Json::FormatTime(event.ClientEventTime, false);
        item["ClientUploadTime"] = Json::FormatTime(event.ClientUploadTime, false);
        item["EventProperties"] = MapJson(event.EventProperties);
        item["UserProperties"] = MapJson(event.UserProperties);
        events.push_back(std::move(item));
    }
    body["Events"] = std::move(events);
    return body.dump();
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
