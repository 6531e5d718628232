#pragma once
// Small enumerations of the designer records of map objects.

#include "core/text/EnumInfo.h"

namespace level {

// How the player gives a target its work.
enum class EHandleType : int { Tap = 0, DragAndDrop = 1 };

// The work animation of the worker.
enum class EInteractionType : int {
    Gathering = 0,
    Club = 1,
    Torch = 2,
    Axe = 3,
    Build = 4,
    Button = 5,
    Extinguisher = 6,
    HitKey = 7,
    HitHammer = 8,
    Ladder = 9,
    None = 10,
    Lifebuoy = 11,
    Rope = 12,
    Minecartgrab = 13,
    Minecartleave = 14,
    SpaceMicrophone = 15,
    Welding = 16,
    Fishout = 17,
    RopeCandy = 18,
};

enum class EHintPositionType : int { Up = 0, Right = 1, Down = 2, Left = 3 };

enum class EOutlineThickness : int { Thin = 0, Fat = 1, Middle = 2 };

enum class CustomOutlineType : int { None = 0, Thief = 1 };

// Declared with the worker core; records only carry the number.
enum class EWorkerType : int;

}  // namespace level

CORE_ENUM_MEMBERS(level::EHandleType, Tap, DragAndDrop)
CORE_ENUM_MEMBERS(level::EInteractionType, Gathering, Club, Torch, Axe, Build, Button, Extinguisher, HitKey, HitHammer,
                  Ladder, None, Lifebuoy, Rope, Minecartgrab, Minecartleave, SpaceMicrophone, Welding, Fishout,
                  RopeCandy)
CORE_ENUM_MEMBERS(level::EHintPositionType, Up, Right, Down, Left)
CORE_ENUM_MEMBERS(level::EOutlineThickness, Thin, Fat, Middle)
CORE_ENUM_MEMBERS(level::CustomOutlineType, None, Thief)
