#pragma once
// Where the backend places the player; stored in the save and announced by
// the backend facade. A new record has the device's country code.

#include <cstdint>
#include <string>

namespace online {

struct LocationDescription {
    std::string country;
    std::string region;
    std::string city;
    float time_zone = 0.0f;
    float revenue = 0.7f;
    std::int32_t tier = 3;

    LocationDescription();

    // "Country: …,\nRegion: …,\nRevenue: 0.70,\nTier: Tier3"
    std::string ToString() const;
};

}  // namespace online
