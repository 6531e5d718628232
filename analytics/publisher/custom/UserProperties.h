/*
 * Names the keys under which user properties are stored and sent, as constants that can be
 * included in many sources without duplicate definitions.
 */
#pragma once
// The pipeline's user-property keys.

namespace Orvex::Analytics::Custom::UserProperties {

// The first six texts, up to crashlytics_id, are also spelled out in UserIdTracker's constructor
// as the ids it watches. Change both places together, or a changed id no longer marks the user id
// dirty.
inline constexpr const char* AdvertisingId = "advertising_id";
inline constexpr const char* FacebookId = "facebook_id";
inline constexpr const char* AppleId = "apple_id";
inline constexpr const char* BrainCloudId = "braincloud_id";
inline constexpr const char* GooglePlayId = "google_play_id";
inline constexpr const char* CrashlyticsId = "crashlytics_id";
inline constexpr const char* DevicePlatform = "device_platform";
inline constexpr const char* Store = "store";
inline constexpr const char* LibraryVersion = "library_version";
inline constexpr const char* DeviceType = "device_type";
inline constexpr const char* DeviceId = "device_id";
inline constexpr const char* DeviceModel = "device_model";
inline constexpr const char* Ram = "ram";
inline constexpr const char* Cpu = "cpu";
inline constexpr const char* Vram = "vram";
inline constexpr const char* Gpu = "gpu";
inline constexpr const char* OsFamily = "os_family";
inline constexpr const char* OsName = "os_name";
inline constexpr const char* Version = "version";
inline constexpr const char* StartVersion = "start_version";
inline constexpr const char* Language = "language";
inline constexpr const char* Ip = "ip";
inline constexpr const char* SessionIndex = "session_index";
inline constexpr const char* FirstSeen = "first_seen";
inline constexpr const char* Paying = "paying";
inline constexpr const char* Purchases = "purchases";
// The key differs from the constant's name; search for the text when following this value outside
// the code.
inline constexpr const char* TotalSpent = "life_time_iap_revenue";
inline constexpr const char* CustomAnalyticsUserId = "custom_analytics_user_id";
// This key and the next shorten the prefix to "ca_", while the user id above spells it out.
inline constexpr const char* CustomAnalyticsQueueSize = "ca_queue_size";
inline constexpr const char* CustomAnalyticsLastUploadError = "ca_last_upload_error";

}  // namespace Orvex::Analytics::Custom::UserProperties
