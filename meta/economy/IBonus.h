#pragma once
// One in-level bonus as the level and its HUD read it. Its stock and state
// are in Settings(); it starts on StartBonusSignal, ends on StopBonusSignal
// (or when its time runs out), and announces each change of state with
// BonusStateChangedSignal. Tick runs its countdown; the bonus manager calls
// it each frame of play.

#include "meta/economy/BonusSettings.h"

#include <string>

namespace meta {

class IBonus {
public:
    virtual ~IBonus() = default;
    virtual BonusPlayerSettings& Settings() = 0;
    virtual const BonusPlayerSettings& Settings() const = 0;
    virtual const BonusBalanceSettings& BalanceSettings() const = 0;
    // "bonus_" + the type's name; an icon locator appends its caller's suffix.
    virtual std::string GetBonusIcon() const = 0;
    // Seconds left of a running (or cancelled) bonus; -1 when idle.
    virtual float GetLastTime() const = 0;
    // The part of the time used up: 1 - left / Time; 0 for an untimed bonus.
    virtual float GetNormalLastTime() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsTimed() const = 0;
    virtual void Tick(float deltaTime) = 0;
};

}  // namespace meta
