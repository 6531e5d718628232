#pragma once
// What the settings window reads of the backend, the server clock, the store
// and the economy, and what it resets when the player deletes the account,
// until those services answer the window themselves. The game binds the
// implementation; without one the window shows no version and player id,
// restores no purchases and resets only the profile.

#include "platform/promise/Promise.h"

#include <string>

namespace save {
class ISaveStorage;
}

namespace ui {

class IAccountServices {
public:
    virtual ~IAccountServices() = default;

    // App version, remote settings version and level group joined by hyphens.
    virtual std::string GetFullAppVersion() const = 0;
    // The backend's player id while the backend is signed in, else empty.
    virtual std::string GetAuthenticatedPlayerId() const = 0;
    // The server clock in seconds since 1900-01-01 UTC.
    virtual double GetServerTotalSeconds() const = 0;
    // The server clock shifted to the device's time zone, as text.
    virtual std::string GetServerLocalDateTimeText() const = 0;

    virtual platform::promise::Promise<void> RestorePurchases() = 0;

    // Account deletion, in the window's order: the backend client's stored
    // profile and anonymous ids go, the downloaded level packs go, the new
    // profile gets full lives (the maximum, restored at `serverSeconds`),
    // then the experiments run again and the bonus, booster, completed-level
    // and life-storage managers start afresh.
    virtual void ClearBackendIds() = 0;
    virtual void RemoveAllPacks() = 0;
    virtual void SetFullLives(save::ISaveStorage& profile, double serverSeconds) = 0;
    virtual void ResetProgressManagers() = 0;
};

}  // namespace ui
