#pragma once
// The developer menu's order of cheats: the seven fixed ones first in their
// order, then the other switches, then the buttons, each group by id in
// plain character order. Sorts pointers in place (no allocation).

#include "devtools/ICheatSystem.h"

#include <vector>

namespace devtools {

void SortCheatsForMenu(std::vector<const Cheat*>& cheats);

}  // namespace devtools
