#pragma once
// The lives system as the shell sees it: only its saved record.

namespace meta {

struct EnergyManager {
    // The saved lives record.
    struct GameSettings {
        int CurrentCount = 5;
        int CurrentMaxCount = 5;
        double LastInfinityTime = 0;
        double LastRestoreTime = 0;
        double LastLifeRestoreTime = 0;
    };
};

}  // namespace meta
