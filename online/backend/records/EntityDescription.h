#pragma once
// A stored backend entity.

#include "core/time/DateTime.h"

#include <string>

namespace online {

struct EntityDescription {
    std::string id;
    std::string type;
    core::DateTime created_at{};
    core::DateTime updated_at{};
};

}  // namespace online
