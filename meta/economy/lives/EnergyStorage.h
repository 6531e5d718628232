#pragma once
// One pack of lives in the life storage, with where it came from, and the
// storage's signals (declared by EnergyStorageManagerInstaller).

#include <cstdint>
#include <string>

namespace meta {

struct EnergyStorage {
    enum class ESourceType : int {
        LevelChest = 0,
        StarChest = 1,
        AdChest = 2,
        User = 3,
        Initial = 4,
        SuperAdChest = 5,
        ChallengeChest = 6,
        EventChest = 7,
        ResourcesChest = 8,
        DailyReward = 9,
        Mail = 10,
        PromoChest = 11,
    };

    std::string Id;
    ESourceType SourceType = ESourceType::LevelChest;
    // A text key or a name shown as the source.
    std::string SourceName;
    std::int32_t Count = 0;
};

// A grant of lives into the storage. The sender makes its Guid
// (NewEnergyStorageGuid) and the storage keeps it; an empty one gets a new id.
struct PushEnergyToStorageSignal {
    std::string Guid;
    EnergyStorage::ESourceType SourceType = EnergyStorage::ESourceType::LevelChest;
    std::string SourceName;
    std::int32_t Count = 0;
};

enum class EChangeStatus : int { Added = 0, Removed = 1 };

// Id is empty when the whole list changed.
struct EnergyStorageUpdatedSignal {
    EChangeStatus ChangeStatus = EChangeStatus::Added;
    std::string Id;
};

}  // namespace meta
