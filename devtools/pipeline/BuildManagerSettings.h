#pragma once
// The build pipeline's settings. The object stores' access keys, secret keys,
// buckets and addresses are never part of a committed settings file:
// FromEnvironment reads them from the build's environment (an unset variable
// leaves the value empty), and the rest keeps its defaults.
//
//   BUNDLE_STORE_ACCESS_KEY, BUNDLE_STORE_SECRET_KEY, BUNDLE_STORE_BUCKET, BUNDLE_STORE_REGION
//   GCDN_STORE_ACCESS_KEY, GCDN_STORE_SECRET_KEY, GCDN_STORE_BUCKET, GCDN_STORE_REGION
//   R2_STORE_ACCESS_KEY, R2_STORE_SECRET_KEY, R2_STORE_BUCKET, R2_STORE_URL

#include <string>

namespace devtools {

class BuildManagerSettings {
public:
    enum class Platform : int { Android = 0, IOS = 1, Editor = 2, Windows = 3, UniversalWindowsPlatform = 4 };

    static constexpr const char* SocialSystemAssetPath = "content/settings/SocialSystem.json";
    static constexpr const char* AnalyticsAssetPath = "content/settings/Analytics.json";
    static constexpr const char* DevModeManagerAssetPath = "content/settings/DevModeManager.json";
    static constexpr const char* PackManagerAssetPath = "content/settings/PackManager.json";
    static constexpr const char* VersionManagerAssetPath = "content/settings/VersionManager.json";
    static constexpr const char* AdSystemAssetPath = "content/settings/AdSystem.json";
    static constexpr const char* RateManagerAssetPath = "content/settings/RateManager.json";
    static constexpr const char* LogSystemAssetPath = "content/settings/LogSystem.json";
    static constexpr const char* BrainCloudManualSettingsAssetPath = "content/settings/BackendSettings.json";
    static constexpr const char* HelpshiftSystemAssetPath = "content/settings/SupportSystem.json";
    static constexpr const char* SwrvePostprocessJsonPath = "content/settings/AnalyticsPostprocess.json";

    // The pipeline's instance, when it has made one.
    static inline BuildManagerSettings* Instance = nullptr;

    static BuildManagerSettings FromEnvironment();

    bool IncludeAllLevelPack() const { return _includeAllLevelPack; }

    bool _includeAllLevelPack = true;
    int LengthPack = 30;
    int Strike5LengthPack = 5;
    bool RebuildingLevelPack = true;
    bool RebuildingLPInCloud = true;
    std::string S3AccessKey;
    std::string S3BucketName;
    std::string S3Region = "local-1";
    std::string S3SecretKey;
    std::string GcdnS3AccessKey;
    std::string GcdnS3BucketName;
    std::string GcdnS3Region;
    std::string GcdnS3SecretKey;
    std::string R2AccessKey;
    std::string R2SecretKey;
    std::string R2BucketName;
    std::string R2Url;
    Platform TargetPlatform = Platform::Android;
    bool UploadToS3 = false;
    bool UploadToS3InCloud = true;
    bool Webpify = false;
    std::string ConfigVersion = "0.0.1";
};

}  // namespace devtools
