#pragma once
// The app store names of the publisher's libraries; this build is the
// Google Play one.

#include <string_view>

namespace Orvex::Utils {

class StoreDetector {
public:
    static constexpr std::string_view GoogleStoreName = "google";
    static constexpr std::string_view AppleStoreName = "ios";
    static constexpr std::string_view AmazonStoreName = "amazon";
    static constexpr std::string_view SteamStoreName = "steam";
    static constexpr std::string_view MsStoreName = "msstore";
    static constexpr std::string_view UdpStoreName = "udp";
    static constexpr std::string_view AgRuStoreName = "agru";

    static constexpr std::string_view CurrentStore() { return GoogleStoreName; }
    static constexpr std::string_view CurrentAndroidStore() { return GoogleStoreName; }
};

}  // namespace Orvex::Utils
