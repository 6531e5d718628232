#pragma once
// The pack manager's installer asset (content/settings/PackManagerInstaller.json),
// as far as it is read so far: the service addresses. The boot reads it
// before any container exists (platform::di::LoadSettingsAsset).
//
//   {"URLSettings": {"UrlGcdnPackServer": "https://cdn.example/", "S3CommonDirectory": "common"}}

#include "online/packs/UrlSettings.h"
#include "platform/json/Json.h"

namespace online {

struct PackManagerSettings {
    UrlSettings URLSettings;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(PackManagerSettings, URLSettings)

}  // namespace online
