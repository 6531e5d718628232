#pragma once
// The pack manager's installer asset (content/settings/PackManagerInstaller.json):
// the service addresses, the mail account, the pack counts and lengths of
// the three kinds and the catalog name of the object-storage network. The
// boot reads it before any container exists (platform::di::LoadSettingsAsset).
//
//   {"URLSettings": {"UrlGcdnPackServer": "https://cdn.example/", "S3CommonDirectory": "common"},
//    "EmailSettings": {"Smtp": "", "Login": ""},
//    "CountPack": 4, "LengthPack": 30, "Strike5CountPack": 0, "Strike5LengthPack": 5,
//    "HallowenCountPack": 1, "HalloweenLengthPack": 30, "AmazonBundleCatalogName": "catalog"}
//
// The mail account is read, never written: its password is a secret.

#include "online/packs/EmailSettings.h"
#include "online/packs/UrlSettings.h"
#include "platform/json/Json.h"

#include <string>

namespace online {

struct PackManagerSettings {
    UrlSettings URLSettings;
    online::EmailSettings EmailSettings;
    int CountPack = 4;
    int LengthPack = 30;
    int Strike5CountPack = 0;
    int Strike5LengthPack = 5;
    int HallowenCountPack = 1;
    int HalloweenLengthPack = 30;
    std::string AmazonBundleCatalogName = "catalog";
};

template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
inline void to_json(BasicJsonType& json, const PackManagerSettings& settings) {
    json = BasicJsonType::object();
    ::platform::json::detail::WriteField(json, "URLSettings", settings.URLSettings);
    ::platform::json::detail::WriteField(json, "CountPack", settings.CountPack);
    ::platform::json::detail::WriteField(json, "LengthPack", settings.LengthPack);
    ::platform::json::detail::WriteField(json, "Strike5CountPack", settings.Strike5CountPack);
    ::platform::json::detail::WriteField(json, "Strike5LengthPack", settings.Strike5LengthPack);
    ::platform::json::detail::WriteField(json, "HallowenCountPack", settings.HallowenCountPack);
    ::platform::json::detail::WriteField(json, "HalloweenLengthPack", settings.HalloweenLengthPack);
    ::platform::json::detail::WriteField(json, "AmazonBundleCatalogName", settings.AmazonBundleCatalogName);
}

template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
inline void from_json(const BasicJsonType& json, PackManagerSettings& settings) {
    ::platform::json::detail::RequireObject(json);
    ::platform::json::detail::ReadField(json, "URLSettings", settings.URLSettings, false);
    ::platform::json::detail::ReadField(json, "CountPack", settings.CountPack, false);
    ::platform::json::detail::ReadField(json, "LengthPack", settings.LengthPack, false);
    ::platform::json::detail::ReadField(json, "Strike5CountPack", settings.Strike5CountPack, false);
    ::platform::json::detail::ReadField(json, "Strike5LengthPack", settings.Strike5LengthPack, false);
    ::platform::json::detail::ReadField(json, "HallowenCountPack", settings.HallowenCountPack, false);
    ::platform::json::detail::ReadField(json, "HalloweenLengthPack", settings.HalloweenLengthPack, false);
    ::platform::json::detail::ReadField(json, "AmazonBundleCatalogName", settings.AmazonBundleCatalogName, false);
    const auto mail = json.find("EmailSettings");
    if (mail == json.end()) return;
    if (!mail->is_object()) throw ::platform::json::FieldError("EmailSettings", "expected object");
    ::platform::json::detail::ReadField(*mail, "Smtp", settings.EmailSettings.Smtp, false);
    ::platform::json::detail::ReadField(*mail, "Login", settings.EmailSettings.Login, false);
    ::platform::json::detail::ReadField(*mail, "Password", settings.EmailSettings.Password, false);
}

}  // namespace online
