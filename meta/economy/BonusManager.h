#pragma once
// The level's in-level bonuses as the interactables read them: GetBonus
// answers the bonus of a type with its balance record (the hammer's
// Multiplier). Stand-in until the economy subsystem owns the bonuses: the
// records are set by code; a type never set answers a multiplier of 1.

#include "core/enums/BonusType.h"

#include <vector>

namespace meta {

class BonusManager {
public:
    struct BalanceSettings {
        float Multiplier = 1;
    };
    struct Bonus {
        core::BonusType Type{};
        BalanceSettings Balance;
    };

    const Bonus& GetBonus(core::BonusType type) {
        for (const Bonus& bonus : _bonuses) {
            if (bonus.Type == type) return bonus;
        }
        _bonuses.push_back(Bonus{type, {}});
        return _bonuses.back();
    }
    void SetBonus(Bonus bonus) {
        for (Bonus& known : _bonuses) {
            if (known.Type == bonus.Type) {
                known = bonus;
                return;
            }
        }
        _bonuses.push_back(bonus);
    }

private:
    std::vector<Bonus> _bonuses;
};

}  // namespace meta
