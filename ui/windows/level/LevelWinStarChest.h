#pragma once
// IWinStarChest over the level's designer record until chests are built:
// a star holds what the record's StarCapacity gives for it (the last entry
// for a later star, 0 without a list), three stars fill the chest, and
// every chest holds the same designer content.

#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/di/Inject.h"
#include "ui/windows/level/IWinStarChest.h"

#include <algorithm>
#include <vector>

namespace ui {

class LevelWinStarChest : public IWinStarChest {
public:
    static constexpr int kCapacity = 3;
    using Inject = platform::di::Inject<level::LevelSettingsManager*>;
    explicit LevelWinStarChest(level::LevelSettingsManager* levelSettings) : _levelSettings(levelSettings) {}

    int GetWinStarChestStarCapacity(int /*level*/, int starIndex) const override {
        if (_levelSettings == nullptr || !_levelSettings->IsInitialized() || starIndex < 0) return 0;
        const std::vector<int>& capacities = _levelSettings->GetLevelSettings().StarCapacity;
        if (capacities.empty()) return 0;
        return capacities[std::min<std::size_t>(static_cast<std::size_t>(starIndex), capacities.size() - 1)];
    }
    int GetWinStarChestCapacity() const override { return capacity; }
    std::vector<ChestSetItem> GetStarChest(int /*serialNumber*/) const override { return content; }

    int capacity = kCapacity;
    std::vector<ChestSetItem> content{{core::ChestSetItemType::Coin, 50}};

private:
    level::LevelSettingsManager* _levelSettings;
};

}  // namespace ui
