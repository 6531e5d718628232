#pragma once
// The win window's win-star chest answered by the chest manager: the
// economy's star capacities and chest capacity, and the star chest of a
// serial number drawn as GetStarChest draws it (the lines without their
// weights). Bound project-wide by ChestManagerInstaller.

#include "meta/rewards/chests/ChestManager.h"
#include "platform/di/Inject.h"
#include "ui/windows/level/IWinStarChest.h"

#include <vector>

namespace meta {

class ChestWinStarChest final : public ui::IWinStarChest {
public:
    using Interfaces = platform::di::Interfaces<ui::IWinStarChest>;
    using Inject = platform::di::Inject<ChestManager&>;
    explicit ChestWinStarChest(ChestManager& chestManager) : _chestManager(chestManager) {}

    int GetWinStarChestStarCapacity(int level, int starIndex) const override {
        return _chestManager.GetWinStarChestStarCapacity(level, starIndex);
    }
    int GetWinStarChestCapacity() const override { return _chestManager.GetWinStarChestCapacity(); }
    std::vector<ui::ChestSetItem> GetStarChest(int serialNumber) const override {
        std::vector<ui::ChestSetItem> lines;
        for (const ChestSetItem& item : _chestManager.GetStarChest(serialNumber)) lines.push_back({item.ItemType, item.Count});
        return lines;
    }

private:
    ChestManager& _chestManager;
};

}  // namespace meta
