#pragma once
// The clans the clans page's clan list has just loaded; the search list
// refreshes its entries of the same clans with them.

#include "online/backend/records/TeamDescription.h"

#include <vector>

namespace ui {

struct TeamInfoLoadedSignal {
    std::vector<online::TeamDescription> Teams;
};

}  // namespace ui
