#pragma once
// The pack manager's installer asset (content/settings/PackManagerInstaller.json):
// the service addresses, the pack counts and lengths of the three kinds and
// the catalog name of the object-storage network. The boot reads it before
// any container exists (platform::di::LoadSettingsAsset).
//
//   {"URLSettings": {"UrlGcdnPackServer": "https://cdn.example/", "S3CommonDirectory": "common"},
//    "CountPack": 4, "LengthPack": 30, "Strike5CountPack": 0, "Strike5LengthPack": 5,
//    "HallowenCountPack": 1, "HalloweenLengthPack": 30, "AmazonBundleCatalogName": "catalog"}

#include "online/packs/UrlSettings.h"
#include "platform/json/Json.h"

#include <string>

namespace online {

struct PackManagerSettings {
    UrlSettings URLSettings;
    int CountPack = 4;
    int LengthPack = 30;
    int Strike5CountPack = 0;
    int Strike5LengthPack = 5;
    int HallowenCountPack = 1;
    int HalloweenLengthPack = 30;
    std::string AmazonBundleCatalogName = "catalog";
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(PackManagerSettings, URLSettings, CountPack, LengthPack, Strike5CountPack,
                                  Strike5LengthPack, HallowenCountPack, HalloweenLengthPack, AmazonBundleCatalogName)

}  // namespace online
