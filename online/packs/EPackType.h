#pragma once
// The kinds of level pack, where a pack's download was started from, the
// state of one pack, and the answer of a pack check.

namespace online {

enum class EPackType : int { Simple = 0, Strike5 = 1, Halloween = 2 };
enum class EPackSource : int { Local = 0, Network = 1 };
enum class EPackState : int { None = 0, Loading = 1, Load = 2, NeedReloading = 3 };
enum class ECheckingPackState : int { Load = 0, Complete = 1, None = 2 };
enum class EPackLoadState : int { Complete = 0, Load = 1 };

inline const char* PackSourceName(EPackSource source) { return source == EPackSource::Network ? "Network" : "Local"; }

}  // namespace online
