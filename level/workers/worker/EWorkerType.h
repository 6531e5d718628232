#pragma once
// The kinds of worker. Targets name the kind they need, homes the kind they
// provide.

#include "core/text/EnumInfo.h"

#include <cstdint>

namespace level {

enum class EWorkerType : std::int32_t {
    Worker = 0,
    Dinosaur = 1,
    DinosaurHungry = 2,
    Player = 3,
    DroppableWorker = 4,
    Cloud = 5,
    Citizen = 6,
    Kangaroo = 7,
    Cop = 8,
    Security = 9,
    CookCastle = 10,
    Witch = 11,
};

const char* ToString(EWorkerType type);

}  // namespace level

CORE_ENUM_MEMBERS(level::EWorkerType, Worker, Dinosaur, DinosaurHungry, Player, DroppableWorker, Cloud, Citizen,
                  Kangaroo, Cop, Security, CookCastle, Witch)
