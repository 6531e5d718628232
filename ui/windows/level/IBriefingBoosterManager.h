#pragma once
// The booster calls the briefing side makes beyond meta::IBoosterManager
// (which lists the boosters and their stock): the per-level selection, the
// unlimited use, the briefing icon, a grant and a random pick. The booster
// subsystem answers it once it is built; IncreaseBoosterCount fires
// BoosterCountChangedSignal as every stock change does.

#include "core/enums/BoosterType.h"

#include <string>

namespace ui {

class IBriefingBoosterManager {
public:
    virtual ~IBriefingBoosterManager() = default;
    virtual bool IsSelected(core::BoosterType type) const = 0;
    virtual void SetSelected(core::BoosterType type, bool selected) = 0;
    virtual bool IsInfinity(core::BoosterType type) const = 0;
    // Seconds of unlimited use left.
    virtual double InfinityTime(core::BoosterType type) const = 0;
    virtual std::string BriefingIcon(core::BoosterType type) const = 0;
    virtual void IncreaseBoosterCount(core::BoosterType type, int count) = 0;
    // A booster was already granted for an ad on this level.
    virtual bool CheckPromoBooster(int level) const = 0;
    // Records the ad grant in the profile's promo record.
    virtual void SetPromoBooster(core::BoosterType type, int level) = 0;
};

}  // namespace ui
