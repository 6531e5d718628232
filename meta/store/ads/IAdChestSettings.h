#pragma once
// The ad chest's settings as the chest manager reads them from the ad
// system's active record. Until the ads are built, AdChestSettingsStandIn
// answers with the record's defaults (bound by ChestManagerInstaller when
// nothing else is).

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

class AdChestSettingsStandIn final : public IAdChestSettings {
public:
    AdChestSettings GetAdChestSettings() const override { return settings; }
    AdChestSettings settings;
};

}  // namespace meta
