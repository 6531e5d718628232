#pragma once
// One in-level bonus as the level and its HUD read it. Its stock and state
// are in Settings(); it starts on StartBonusSignal, resumes on
// ResumeBonusSignal, pauses on CancelBonusSignal and ends on StopBonusSignal
// (or when its time runs out), announcing each change of state with
// BonusStateChangedSignal. The bonus manager ticks it every frame.

#include "meta/economy/BonusSettings.h"

#include <string>

namespace meta {

class IBonus {
public:
    virtual ~IBonus() = default;
    virtual BonusPlayerSettings& Settings() = 0;
    virtual const BonusPlayerSettings& Settings() const = 0;
    virtual const BonusBalanceSettings& BalanceSettings() const = 0;
    virtual void Start(core::BonusType type) = 0;
    virtual void Stop(core::BonusType type) = 0;
    virtual void Resume(core::BonusType type) = 0;
    virtual void Cancel(core::BonusType type) = 0;
    // "bonus_" + the type's name; an icon locator appends its caller's suffix.
    virtual std::string GetBonusIcon() const = 0;
    // Seconds left of a running (or cancelled) bonus; -1 when idle.
    virtual float GetLastTime() const = 0;
    // The part of the time used up, within 0..1: 1 - left / Time; 0 for an
    // untimed or idle bonus.
    virtual float GetNormalLastTime() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsTimed() const = 0;
    virtual void Tick(float deltaTime) = 0;
};

}  // namespace meta
