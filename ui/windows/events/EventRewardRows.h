#pragma once
// The reward rows that the event window and the five-streak map share: a
// reward's icon and text by its kind, and the filling of the designer's
// rows (extra rewards are left out with one error line, the rows beyond the
// rewards hide).

#include "core/enums/ChestSetItemType.h"
#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class IEnergyManager;
}  // namespace meta
namespace platform::engine {
class FieldVisitor;
}

namespace ui {

class RewardItem;

struct EventRewardItemSettings {
    platform::engine::ObjectRef<RewardItem> Item;
    bool IsValid() const { return Item.Get() != nullptr; }
};
void DescribeFields(platform::engine::FieldVisitor& fields, EventRewardItemSettings& settings);

// Non-empty and every entry valid.
bool IsRewardItemSettingsValid(const std::vector<EventRewardItemSettings>& settings);

struct EventRewardIcons {
    const meta::ICoinManager* Coins = nullptr;
    const meta::IEnergyManager* Energy = nullptr;
    const meta::IBonusManager* Bonuses = nullptr;
    const meta::IBoosterManager* Boosters = nullptr;

    // The empty name, with an error line, for a kind without an icon.
    std::string GetRewardIcon(core::ChestSetItemType type) const;
};

// "x{0}" for boosters and bonuses, the countdown of count minutes for the
// timed kinds, "+{0}" for every other kind.
std::string EventRewardText(const meta::ChestSetItem& item, const core::ILocalizationSystem* localization);

// Fills the rows in order; `windowName` names the window in the overflow line.
void FillEventRewardRows(const std::vector<EventRewardItemSettings>& rows, const std::vector<meta::ChestSetItem>& items,
                         const EventRewardIcons& icons, const core::ILocalizationSystem* localization,
                         std::string_view windowName);

}  // namespace ui
