#pragma once
// The walk graph's step costs, shared by its search and its free reach.

#include <cstdint>

namespace level::path_cost {

// What entering a waypoint costs per object standing on it.
constexpr std::int64_t kObjectCost = 10000;

// Beyond any level's walk, and small enough that the sums of a search over
// millions of such steps stay far inside 64 bits.
constexpr float kMaxStepLength = 1e12f;

// Nearest integer, halves to the even one, for the non-negative step lengths
// (inline: the library call is a large part of a search). A length that is
// not finite or beyond kMaxStepLength (waypoints placed absurdly far) counts
// as kMaxStepLength: the content check reports such positions, and the
// search meanwhile stays defined.
inline std::int64_t RoundHalfEven(float x) {
    if (!(x < kMaxStepLength)) return static_cast<std::int64_t>(kMaxStepLength);
    const auto whole = static_cast<std::int64_t>(x);
    const float rest = x - static_cast<float>(whole);
    if (rest > 0.5f) return whole + 1;
    if (rest < 0.5f) return whole;
    return whole + (whole & 1);
}

}  // namespace level::path_cost
