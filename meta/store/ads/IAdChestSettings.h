#pragma once
// The ad chest's settings as the chest manager reads them from the ad
// system's active record (AdSystem answers; the remote ad settings change
// them in place). Without an ad system the chests take these defaults.

namespace meta {

struct AdChestSettings {
    bool AdChestEnabled = true;
    // The ad chest is offered only above this level.
    int AdChestMinimumLevel = 15;
    // The wait between two ad chests; 0 means none.
    int AdChestIntervalInMinutes = 120;
};

class IAdChestSettings {
public:
    virtual ~IAdChestSettings() = default;
    virtual AdChestSettings GetAdChestSettings() const = 0;
};

}  // namespace meta
