/*
 * Turns a list of rewards into icons and texts on a window's fixed rows. FillEventRewardRows walks
 * the rewards, taking the icon from EventRewardIcons and the text from EventRewardText, and then
 * sets which rows are visible. Both helpers sort the reward types into groups through the
 * EnumExtensions tests.
 */
#include "ui/windows/events/EventRewardRows.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/EnumInfo.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/windows/events/RewardItem.h"

#include <algorithm>
#include <chrono>

namespace ui {

using core::ChestSetItemType;

void DescribeFields(platform::engine::FieldVisitor& fields, EventRewardItemSettings& settings) {
    fields.Field("Item", settings.Item);
}

// An empty list counts as invalid; std::all_of alone would accept it.
bool IsRewardItemSettingsValid(const std::vector<EventRewardItemSettings>& settings) {
    return !settings.empty() &&
           std::all_of(settings.begin(), settings.end(), [](const EventRewardItemSettings& s) { return s.IsValid(); });
}

// Returns an empty string when the manager for the type is not set, without logging; an error is
// logged for a type that fits no group. Timed boosters share the icon of the plain booster.
std::string EventRewardIcons::GetRewardIcon(ChestSetItemType type) const {
    core::BonusType bonus{};
    core::BoosterType booster{};
    switch (type) {
        case ChestSetItemType::Coin:
            if (Coins != nullptr) return Coins->CoinStackIcon();
            break;
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity:
            if (Energy != nullptr) return Energy->EnergyIcon();
            break;
        default:
            if (core::EnumExtensions::GetBonusType(type, bonus)) {
                if (Bonuses != nullptr) return Bonuses->GetBriefingIcon(bonus);
            } else if (core::EnumExtensions::GetBoosterType(type, booster) ||
                       core::EnumExtensions::GetBoosterInfinityType(type, booster)) {
                if (Boosters != nullptr) return Boosters->GetBriefingIcon(booster);
            } else {
                core::LogSystem::Error("[EventWindow] Reward icon for type " + core::EnumToString(type) + " not found");
            }
            break;
    }
    return {};
}

// Bonuses and boosters read "x3", and types in no other group read "+100". Timed rewards become a
// count-down text, or the bare number of minutes without localization.
std::string EventRewardText(const meta::ChestSetItem& item, const core::ILocalizationSystem* localization) {
    core::BonusType bonus{};
    core::BoosterType booster{};
    const ChestSetItemType type = item.ItemType;
    if (core::EnumExtensions::GetBonusType(type, bonus) || core::EnumExtensions::GetBoosterType(type, booster)) {
        return "x" + std::to_string(item.Count);
    }
    if (type == ChestSetItemType::LifeInfinity || core::EnumExtensions::GetBoosterInfinityType(type, booster)) {
        if (localization == nullptr) return std::to_string(item.Count);
        // Count is in minutes, so 90 is passed on as an hour and a half.
        return core::FormatHelper::FormatGenericCountDown(*localization, std::chrono::minutes(item.Count));
    }
    return "+" + std::to_string(item.Count);
}

void FillEventRewardRows(const std::vector<EventRewardItemSettings>& rows, const std::vector<meta::ChestSetItem>& items,
                         const EventRewardIcons& icons, const core::ILocalizationSystem* localization,
                         std::string_view windowName) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With three rows and five rewards, the first three are filled and the break keeps the
        // error to a single entry.
        if (i >= rows.size()) {
            core::LogSystem::Error("[" + std::string(windowName) + "] No free item slots. Max items = " +
                                   std::to_string(rows.size()) + ", current rewards = " + std::to_string(items.size()));
            break;
        }
        RewardItem* row = rows[i].Item.Get();
        // The reward at this index is skipped, not moved to the next row, so rewards and rows stay
        // paired by index.
        if (row == nullptr) continue;
        row->IconSprite(icons.GetRewardIcon(items[i].ItemType));
        row->Text(EventRewardText(items[i], localization));
    }
    // Runs over the rows, not the rewards, so that rows left over from a longer list are switched
    // off.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (RewardItem* row = rows[i].Item.Get()) row->gameObject().SetActive(i < items.size());
    }
}

}  // namespace ui
