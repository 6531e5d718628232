#pragma once
// Bridges to the store platform's install-referrer and advertising-id
// services. GetInstallInfo asks for the install referrer once per call
// (the response table and the client are made once per run); the platform
// may answer on another thread, so the answer is handed to the main thread
// (UseMainThread) before anything is logged or called back. A referrer text
// longer than MaxReferrerLength is cut there.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::dispatch {
class MainThreadDispatcher;
}
namespace platform::device {
class InstallReferrerClient;
class InstallReferrerStateListener;
class AdvertisingIdInfo;
}  // namespace platform::device

namespace analytics {

enum class InstallRefererResponse : int {
    OK = 0,
    SERVICE_UNAVAILABLE = 1,
    FEATURE_NOT_SUPPORTED = 2,
    DEVELOPER_ERROR = 3,
    SERVICE_DISCONNECTED = 4,
};

class GooglePlayInstallReferrerDetails {
public:
    static constexpr std::size_t MaxReferrerLength = 1024;

    GooglePlayInstallReferrerDetails(std::optional<std::string> installReferrer, std::int64_t referrerClickTimestampSeconds,
                                     std::int64_t installBeginTimestampSeconds, bool googlePlayInstantParam);

    const std::string InstallReferrer;
    const std::int64_t InstallBeginTimestampSeconds;
    const std::int64_t ReferrerClickTimestampSeconds;
    const bool GooglePlayInstantParam;
};

class GooglePlayInstallReferrer {
public:
    using Success = std::function<void(const GooglePlayInstallReferrerDetails&)>;
    using Failure = std::function<void()>;

    static void GetInstallInfo(Success onSuccess, Failure onFailure);
    // Where the platform's answers are carried before use; none: used where
    // they arrive.
    static void UseMainThread(platform::dispatch::MainThreadDispatcher* dispatcher);
    // Forgets the table, the client and the listener (tests).
    static void Reset();
};

class GooglePlayAdvertisingId {
public:
    static constexpr const char* EmptyId = "00000000-0000-0000-0000-000000000000";
    static void GetAdvertisingId(const std::function<void(const std::string&)>& callback);
    static void Reset();

private:
    static inline std::shared_ptr<platform::device::AdvertisingIdInfo> _info;
};

}  // namespace analytics

#include "core/text/EnumInfo.h"
CORE_ENUM_MEMBERS(analytics::InstallRefererResponse, OK, SERVICE_UNAVAILABLE, FEATURE_NOT_SUPPORTED, DEVELOPER_ERROR,
                  SERVICE_DISCONNECTED)
