#pragma once
// Asks the pack manager to drop the downloaded level packs of one kind (a
// tester's reset); the pack installer declares it.

#include "ui/windows/level/LoadingPackSignal.h"

namespace online {

struct ClearAllPacksSignal {
    ui::LevelPackType LevelPackType = ui::LevelPackType::LineLevels;
};

}  // namespace online
