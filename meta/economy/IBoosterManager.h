#pragma once
// The player's pre-level boosters as the windows, the game-over advice and
// the rewards read and change them; the economy's BoosterManager owns them
// for the whole run (profile key "boosters").

#include "core/enums/BoosterType.h"

#include <string>
#include <vector>

namespace meta {

// The saved state of one type.
struct BoosterPlayerSettings {
    core::BoosterType Type = core::BoosterType::None;
    int CountBooster = 0;
    // Seconds of infinite use left; 0 or less: none.
    float InfinityTime = 0;
    // The server time (seconds since 1900-01-01 UTC) InfinityTime was last brought up to date at.
    double LastInfinityTime = 0;
};

struct BoosterBalanceSettings {
    // The first level number it may be used at; below 0 the type is hidden.
    int UnlockLevel = 0;
    core::BoosterType Type = core::BoosterType::None;
    std::vector<std::string> MarketIcons;
    std::vector<std::string> BriefingIcons;
};

// The designer pair of one type.
struct BoosterSettings {
    BoosterPlayerSettings PlayerSettings;
    BoosterBalanceSettings BalanceSettings;

    // The designer sets the type once, on the player record.
    void AssociateType() { BalanceSettings.Type = PlayerSettings.Type; }
};

class IBooster {
public:
    virtual ~IBooster() = default;
    virtual BoosterPlayerSettings& Settings() = 0;
    virtual const BoosterPlayerSettings& Settings() const = 0;
    virtual const BoosterBalanceSettings& BalanceSettings() const = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Apply() = 0;
    virtual bool Selected() const = 0;
    virtual void Selected(bool selected) = 0;
    virtual std::string BriefingIcon() const = 0;
    virtual std::string MarketIcon() const = 0;
    virtual bool IsSelected() const = 0;
    virtual bool IsTimePaused() const = 0;
    virtual bool IsInfinity() const = 0;
    virtual core::BoosterType Type() const = 0;
};

class IBoosterManager {
public:
    virtual ~IBoosterManager() = default;
    // None when the type is not loaded (only the active types are).
    virtual IBooster* GetBooster(core::BoosterType type) const = 0;
    // The loaded boosters whose UnlockLevel is 0 or more, in load order.
    virtual std::vector<IBooster*> GetBonuses() const = 0;
    virtual std::vector<IBooster*> GetActiveBoosters() const = 0;
    // The stock of a loaded active type, else 0.
    virtual int GetBoosterCount(core::BoosterType type) const = 0;
    virtual int GetCountBoosters() const = 0;
    // One of GetBonuses unlocked strictly below `level`, at random; None when there is none.
    virtual core::BoosterType GetRandomBooster(int level) const = 0;
    virtual void IncreaseBoosterCount(core::BoosterType type, int count) = 0;
    virtual void SetBoosterCount(core::BoosterType type, int count) = 0;
    virtual void DecreaseBoosterCount(core::BoosterType type, int count) = 0;
    virtual void IncreaseBoosterInfinityTime(core::BoosterType type, float hours) = 0;
    // `seconds` of infinite use.
    virtual void SetBoosterInfinityTime(core::BoosterType type, float seconds) = 0;
    virtual std::string GetBriefingIcon(core::BoosterType type) const = 0;
    virtual std::string GetMarketIcon(core::BoosterType type) const = 0;
    // GetMarketIcon written into `icon`, whose buffer is kept: a view that
    // redraws the same slots copies nothing.
    virtual void CopyMarketIcon(core::BoosterType type, std::string& icon) const { icon = GetMarketIcon(type); }
};

}  // namespace meta
