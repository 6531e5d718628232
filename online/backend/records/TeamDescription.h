#pragma once
// A clan as the backend returns it; team_role is the reading player's role.

#include "core/time/DateTime.h"
#include "online/backend/records/UserDescription.h"
#include "online/community/EClanRole.h"

#include <cstdint>
#include <string>
#include <vector>

namespace online {

struct TeamDescription {
    std::string id;
    std::string owner;
    std::string name;
    bool is_open = false;
    std::string language;
    std::string country;
    std::string city;
    std::int32_t score = 0;
    std::int32_t min_level = 0;
    std::string description;
    std::int32_t member_count = 0;
    std::vector<UserDescription> members;
    std::vector<std::string> ban_list;
    core::DateTime created_at{};
    core::DateTime updated_at{};
    std::string chat_id;
    EClanRole team_role = EClanRole::NONE;
};

}  // namespace online
