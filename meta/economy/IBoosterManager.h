#pragma once
// The player's pre-level boosters as the game-over advice reads them: each
// booster's owned count (player settings) and its unlock level (balance).

#include "core/enums/BoosterType.h"

#include <vector>

namespace meta {

struct BoosterPlayerSettings {
    core::BoosterType Type = core::BoosterType::None;
    int CountBooster = 0;
};

struct BoosterBalanceSettings {
    int UnlockLevel = 0;
    core::BoosterType Type = core::BoosterType::None;
};

struct BoosterSettings {
    BoosterPlayerSettings Settings;
    BoosterBalanceSettings BalanceSettings;
};

class IBooster {
public:
    virtual ~IBooster() = default;
    virtual const BoosterSettings& Settings() const = 0;
};

class IBoosterManager {
public:
    virtual ~IBoosterManager() = default;
    // Every booster, in catalogue order.
    virtual std::vector<const IBooster*> GetBonuses() const = 0;
    virtual int GetBoosterCount(core::BoosterType type) const = 0;
};

// Stand-in until boosters are built: a fixed list the owner fills.
class LocalBoosterManager final : public IBoosterManager {
public:
    struct Booster final : IBooster {
        explicit Booster(BoosterSettings settings) : value(settings) {}
        const BoosterSettings& Settings() const override { return value; }
        BoosterSettings value;
    };

    std::vector<const IBooster*> GetBonuses() const override {
        std::vector<const IBooster*> all;
        for (const Booster& booster : boosters) all.push_back(&booster);
        return all;
    }
    int GetBoosterCount(core::BoosterType type) const override {
        for (const Booster& booster : boosters) {
            if (booster.value.Settings.Type == type) return booster.value.Settings.CountBooster;
        }
        return 0;
    }

    std::vector<Booster> boosters;
};

}  // namespace meta
