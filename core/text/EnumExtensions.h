#pragma once
// Fixed conversions between the game's enumerations: chest content kinds to
// and from booster and bonus kinds, their label keys and icon names, chest
// kinds to purchase reasons, languages to their codes, and the day and
// level-group cycles. The plain conversions throw NotImplementedException
// ("No convert {0}") for the values their tables leave out; the Try forms
// return false instead.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/EnumInfo.h"
#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "core/enums/ChestSetItemType.h"
#include "core/enums/EBuyItemReason.h"
#include "core/enums/EChestType.h"
#include "core/enums/EDay.h"
#include "core/enums/ELanguage.h"
#include "core/enums/GameLevelGroup.h"

namespace core {

class EnumExtensions {
public:
    static BoosterType GetBoosterType(ChestSetItemType type);
    static BoosterType GetBoosterInfinityType(ChestSetItemType type);
    static BonusType GetBonusType(ChestSetItemType type);
    // On failure: false, with None (boosters) or FireworksStrikeBonus (bonus).
    static bool GetBoosterType(ChestSetItemType type, BoosterType& boosterType);
    static bool GetBoosterInfinityType(ChestSetItemType type, BoosterType& boosterType);
    static bool GetBonusType(ChestSetItemType type, BonusType& bonusType);

    static ChestSetItemType GetChestItemTypeFromBooster(BoosterType type);
    static ChestSetItemType GetInfinityChestItemTypeFromBooster(BoosterType type);
    static ChestSetItemType GetChestItemTypeFromBonus(BonusType type);

    // Never fail: "ui.market.tab.hardgems" and "GemMarket" are the fallbacks.
    static std::string_view GetChestItemLocalizationKey(ChestSetItemType type);
    static std::string_view GetChestItemIconName(ChestSetItemType type);

    static EBuyItemReason GetBuyItemReason(EChestType type);

    // "ru", "en", ...; throws ArgumentException for a value outside the table.
    static std::string_view ToPelcorString(ELanguage language);

    // Day1..Day6 -> the next day; Day7 and above -> Day1; other values below 7 -> value + 1.
    static EDay Next(EDay value);
    // A -> B -> C -> A; D and E throw NotImplementedException.
    static GameLevelGroup Next(GameLevelGroup group);
    // The asset-name suffix: empty for A, the group's name otherwise.
    static std::string ToStringOrNull(GameLevelGroup group);

    // The registered members in ascending numeric order (compared unsigned).
    template <RegisteredEnum E>
    static auto SortedValues() {
        auto values = EnumValues<E>();
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::stable_sort(values.begin(), values.end(),
                         [](E a, E b) { return static_cast<U>(ToUnderlying(a)) < static_cast<U>(ToUnderlying(b)); });
        return values;
    }

    // Calls `action` with every member, in ascending numeric order.
    template <RegisteredEnum E, class F>
    static void Foreach(F&& action) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_member_function_pointer_v<D> ||
                      std::is_same_v<D, std::function<void(E)>>) {
            if (!action) return;
        }
        for (E value : SortedValues<E>()) std::invoke(action, value);
    }

    // The member after `src` in numeric order, wrapping to the first; a value
    // that is no member gives the first.
    template <RegisteredEnum E>
    static E Next(E src) {
        const auto values = SortedValues<E>();
        static_assert(values.size() > 0, "an enumeration without members has no next value");
        const auto it = std::find(values.begin(), values.end(), src);
        if (it == values.end() || it + 1 == values.end()) return values.front();
        return *(it + 1);
    }
};

}  // namespace core
