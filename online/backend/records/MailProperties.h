#pragma once
// The filters by which the inbox decides whether a server mail is meant for
// this player. Field names are the web service's keys.

#include <cstdint>
#include <string>

namespace online {

struct MailProperties {
    std::string start_version;
    std::string version;
    std::int32_t level_progress = 0;
    std::string user_id;
    std::string user_team;
    std::string country;
    std::string language;
};

}  // namespace online
