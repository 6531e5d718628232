#pragma once
// Reading the web service's reply data into records by field name: a missing
// or null key keeps the field's default, a key of the wrong type is a
// JsonError naming the field. Dates are milliseconds since 1970 (a number or
// its text). For sources only (it needs the JSON library).

#include "online/backend/records/MailDescription.h"
#include "online/backend/records/UserDescription.h"
#include "online/web/ReportInternal.h"
#include "online/web/UserResponses.h"
#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace online {
PLATFORM_JSON_RECORD_WITH_DEFAULT(UserRegisterResponse, access_token)
PLATFORM_JSON_RECORD_WITH_DEFAULT(UserAuthenticatedResponse, access_token, name)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ReportScreenshotDescription, id)
}  // namespace online

namespace online::web_reply {

void Read(const platform::json::Json& value, std::string& out);
void Read(const platform::json::Json& value, UserDescription& out);
void Read(const platform::json::Json& value, MailDescription& out);
void Read(const platform::json::Json& value, UserGetResponse& out);
template <class T>
void Read(const platform::json::Json& value, std::vector<T>& out) {
    if (!value.is_array()) throw platform::json::JsonError("web reply: expected an array, found " + std::string(value.type_name()));
    out.clear();
    for (const auto& item : value) Read(item, out.emplace_back());
}
// Records with the field-by-field form.
template <class T>
void Read(const platform::json::Json& value, T& out) {
    out = platform::json::FromJson<T>(value, "web reply");
}

}  // namespace online::web_reply
