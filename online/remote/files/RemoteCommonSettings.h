#pragma once
// The common settings ("common_settings.json", no level group letter; device
// copy under the same name): switches for the whole game.
//
//   {"analytics_for_tier_2_3": true}
//
// A missing flag, or one that is no boolean, reads as false.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace online {

struct RemoteCommonSettings {
    static constexpr std::string_view KeyAnaliticsForTiers = "analytics_for_tier_2_3";

    // The analytics otherwise sent only for tier-1 countries and payers go
    // for every player.
    bool AnaliticsForTiers = false;

    // Nothing when the text is no JSON object.
    static std::optional<RemoteCommonSettings> FromJSON(std::string_view text);
    std::string ToJSON() const;
    void Save(const std::filesystem::path& path) const;

    bool operator==(const RemoteCommonSettings&) const = default;
};

}  // namespace online
