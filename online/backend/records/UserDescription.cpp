/*
 * Computes a player's score, ordering and log text from the fields of the record.
 */
#include "online/backend/records/UserDescription.h"

#include "online/backend/BrainCloudHelpers.h"

#include <limits>

namespace online {

std::int32_t UserDescription::GetScore() const {
    // Added in 64 bits, as a 32-bit sum could overflow: level 2147483647 and 5 medals give
    // 2147483652, which is cut to 2147483647.
    const std::int64_t sum = std::int64_t{last_level} + medal_count;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

int UserDescription::CompareTo(const UserDescription* other) const {
    if (other == nullptr) return -1;
    // Level matters only at equal medals: 3 medals at level 90 come before 4 medals at level 10.
    if (medal_count != other->medal_count) return medal_count < other->medal_count ? -1 : 1;
    if (last_level != other->last_level) return last_level < other->last_level ? -1 : 1;
    return 0;
}

std::string UserDescription::ToString() const {
    return "UserId: " + id + ",\nName: " + name + ",\n" + "Level: " + std::to_string(last_level) + ",\n" +
           "Medals: " + std::to_string(medal_count) + ",\n" + "Helps: " + std::to_string(help_count) + ",\n" +
           "Last active: " + BrainCloudHelpers::ToText(last_active_at);
}

}  // namespace online
