#pragma once
// The record the remote ad settings file overrides: the ad system's active
// rules (meta's AdSystem answers it). The remote settings resolve it lazily
// and write into it in place.

namespace meta {
struct AdSettings;
}

namespace online {

class IRemoteAdSettingsTarget {
public:
    virtual ~IRemoteAdSettingsTarget() = default;
    virtual meta::AdSettings& GetSettings() = 0;
};

}  // namespace online
