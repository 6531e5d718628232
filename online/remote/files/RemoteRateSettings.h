#pragma once
// The rate prompt patch ("patch_rate_v2.json", no level group letter): from
// which level the prompt is offered and which chest opening triggers it.
//
//   {"level": 25, "trigger": "StarChest", "_v": "4"}
//
// "trigger" is a Trigger member name in its exact letter case, or its
// number; anything else rejects the file. The record is kept and reported
// by the version queries; the rate prompt keeps its own settings.

#include "meta/rewards/rate/RateManager.h"
#include "platform/json/JsonFwd.h"

#include <memory>
#include <string>
#include <string_view>

namespace online {

struct RemoteRateSettings {
    static constexpr std::string_view _levelKey = "level";
    static constexpr std::string_view _triggerKey = "trigger";

    meta::RateManager::RateSettings::Trigger ChestTrigger = meta::RateManager::RateSettings::Trigger::LevelChest;
    int Level = 30;
    std::string Version;

    // Throws on a trigger that names no member.
    static RemoteRateSettings FromJSON(const platform::json::Json& node);
    // The record, or nullptr (silently) when the text cannot be read.
    static std::shared_ptr<RemoteRateSettings> ParseRemoteRateSettings(std::string_view text);
    std::string ToJson() const;
    meta::RateManager::RateSettings ToRateSettings() const { return {Level, ChestTrigger}; }

    bool operator==(const RemoteRateSettings&) const = default;
};

}  // namespace online
