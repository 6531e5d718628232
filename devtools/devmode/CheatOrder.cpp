/*
 * Sorts the menu's cheats by a numeric rank and, within an equal rank, by id. A fixed id ranks by
 * its position in the table, so reordering the table reorders the menu.
 */
#include "devtools/devmode/CheatOrder.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace devtools {

namespace {

constexpr std::array<std::string_view, 7> kCheatOrderFixed{"language_switch",        "coins_modify",
                                                           "lifes_switch",           "booster_increase_count",
                                                           "booster_increase_time",  "booster_reset_count",
                                                           "time_offset"};

int CheatOrderKey(const Cheat& cheat) {
    for (std::size_t i = 0; i < kCheatOrderFixed.size(); ++i) {
        if (cheat.Id == kCheatOrderFixed[i]) return static_cast<int>(i);
    }
    // Both ranks lie above the table's indexes 0 to 6: "time_offset" gets 6, another switch 1000
    // and a plain button 1001.
    return cheat.Switchable ? 1000 : 1001;
}

}  // namespace

void SortCheatsForMenu(std::vector<const Cheat*>& cheats) {
    std::stable_sort(cheats.begin(), cheats.end(), [](const Cheat* a, const Cheat* b) {
        const int ka = CheatOrderKey(*a);
        const int kb = CheatOrderKey(*b);
        if (ka != kb) return ka < kb;
        return a->Id < b->Id;
    });
}

}  // namespace devtools
