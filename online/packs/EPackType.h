#pragma once
// The kinds of level pack and where a pack came from.

namespace online {

enum class EPackType : int { Simple = 0, Strike5 = 1, Halloween = 2 };
enum class EPackSource : int { Local = 0, Network = 1 };

}  // namespace online
