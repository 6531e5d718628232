#pragma once
// The pictures the social stand-ins serve: a square PNG of one colour taken
// from the user's id, so each user has his own and a test can tell them apart.

#include <string>
#include <string_view>

namespace server::social {

// A `side` by `side` RGB PNG (side clamped to 1..512).
std::string PictureOf(std::string_view userId, int side);

}  // namespace server::social
