#pragma once
// The platform folder of the older pack files (PackManager::Platform).

namespace online {

enum class PlatformSyffix : int { Windows = 0, IOS = 1, Android = 2, UWP = 3 };

}  // namespace online
