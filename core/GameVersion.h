#pragma once
// The build's version record. Its derived values (short, major and typed
// versions, the version code) belong to the version helpers of the
// application shell; the log only reads the build type.

#include <string>

#include "core/EnumInfo.h"

namespace core {

enum class GameVersionType : int { QA = 0, Prod = 1, Stage = 2 };

struct GameVersion {
    std::string Version;
    GameVersionType VersionType = GameVersionType::QA;
};

}  // namespace core

CORE_ENUM_MEMBERS(core::GameVersionType, QA, Prod, Stage)
