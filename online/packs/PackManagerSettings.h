#pragma once
// The pack manager's installer asset (content/settings/PackManagerInstaller.json),
// as far as it is read so far: the service addresses and the mail account.
// The boot reads it before any container exists (platform::di::LoadSettingsAsset).
//
//   {"URLSettings": {"UrlGcdnPackServer": "https://cdn.example/", "S3CommonDirectory": "common"},
//    "EmailSettings": {"Smtp": "", "Login": ""}}
//
// The mail account is read, never written: its password is a secret.

#include "online/packs/EmailSettings.h"
#include "online/packs/UrlSettings.h"
#include "platform/json/Json.h"

namespace online {

struct PackManagerSettings {
    UrlSettings URLSettings;
    online::EmailSettings EmailSettings;
};

template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
inline void to_json(BasicJsonType& json, const PackManagerSettings& settings) {
    json = BasicJsonType::object();
    ::platform::json::detail::WriteField(json, "URLSettings", settings.URLSettings);
}

template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
inline void from_json(const BasicJsonType& json, PackManagerSettings& settings) {
    ::platform::json::detail::RequireObject(json);
    ::platform::json::detail::ReadField(json, "URLSettings", settings.URLSettings, false);
    const auto mail = json.find("EmailSettings");
    if (mail == json.end()) return;
    if (!mail->is_object()) throw ::platform::json::FieldError("EmailSettings", "expected object");
    ::platform::json::detail::ReadField(*mail, "Smtp", settings.EmailSettings.Smtp, false);
    ::platform::json::detail::ReadField(*mail, "Login", settings.EmailSettings.Login, false);
    ::platform::json::detail::ReadField(*mail, "Password", settings.EmailSettings.Password, false);
}

}  // namespace online
