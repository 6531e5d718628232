#pragma once
// The build constants the process-wide services are configured with.
//
// The analytics keys and the endpoint are secrets of the build: they come
// from the build's settings or a settings file (Load), never from content, and are never logged; an
// error names the file and field, not the value. Until Load the product-analytics and
// pipeline keys are the build's own (GAME_PRODUCT_ANALYTICS_KEY, GAME_PIPELINE_API_KEY)
// and the endpoint is empty. The store and platform flags
// are all false in this build.

#include <filesystem>
#include <string>

namespace app {

class Configs {
public:
    static const std::string& AmplitudeApiKey() { return Values().AmplitudeApiKey; }
    static const std::string& CustomAnalyticsEndpoint() { return Values().CustomAnalyticsEndpoint; }
    static const std::string& CustomAnalyticsAppId() { return Values().CustomAnalyticsAppId; }
    static const std::string& CustomAnalyticsApiKey() { return Values().CustomAnalyticsApiKey; }

    static constexpr bool IsProd = false;
    static constexpr bool IsAppStore = false;
    static constexpr bool IsGoogle = false;
    static constexpr bool IsAmazon = false;
    static constexpr bool IsUDP = false;
    static constexpr bool IsMicrosoft = false;
    static constexpr bool IsSteam = false;
    static constexpr bool IsGPGS = false;
    static constexpr bool IsVK = false;
    static constexpr bool IsEditor = false;
    static constexpr bool IsWebGL = false;

    // The three store flags as code that must also run on a store build
    // reads them: the constants above unless a test set others.
    struct StoreFlags {
        bool AppStore = IsAppStore;
        bool Amazon = IsAmazon;
        bool Google = IsGoogle;
    };
    static const StoreFlags& Stores() { return Values().Stores; }
    static void SetStoresForTests(StoreFlags flags) { Values().Stores = flags; }

    // Reads {"AmplitudeApiKey", "CustomAnalyticsEndpoint",
    // "CustomAnalyticsAppId", "CustomAnalyticsApiKey"} (each optional).
    // AmplitudeApiKey: 32 lower-case hex digits; CustomAnalyticsApiKey: the
    // 8-4-4-4-12 hex form; the endpoint an https:// address. A missing or bad
    // file throws std::runtime_error and leaves the values as they were.
    static void Load(const std::filesystem::path& file);
    // Back to the build's own keys and store flags (tests).
    static void Reset();
    // The build's own product-analytics key (a build setting), until a
    // settings file says otherwise.
    static std::string BuildAmplitudeApiKey();
    // The build's own event pipeline key (a build setting, empty when the
    // build names none), until a settings file says otherwise.
    static std::string BuildCustomAnalyticsApiKey();

private:
    struct Settings {
        std::string AmplitudeApiKey = BuildAmplitudeApiKey();
        std::string CustomAnalyticsEndpoint;
        std::string CustomAnalyticsAppId = "Lorvane_QA";
        std::string CustomAnalyticsApiKey = BuildCustomAnalyticsApiKey();
        StoreFlags Stores;
    };
    static Settings& Values();
};

}  // namespace app
