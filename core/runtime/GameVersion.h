#pragma once
// The build's version record: a dotted version text (major.minor.patch.build
// in practice) and the build type. The derived values are computed from
// `Version` on every call, so a record read from designer data needs no
// set-up. The record stays in core because the log reads the build type; the
// installer that binds it and the level-group helpers live in app/
// (app/version/VersionManagerInstaller.h).

#include <string>
#include <string_view>

#include "core/text/EnumInfo.h"

namespace core {

enum class GameVersionType : int { QA = 0, Prod = 1, Stage = 2 };

struct GameVersion {
    std::string Version;
    GameVersionType VersionType = GameVersionType::QA;

    // The version without its last dot-separated part ("1.2.3.4" -> "1.2.3");
    // empty when the version has no dot.
    std::string ShortVersion() const;
    // The version without its last two parts ("1.2.3.4" -> "1.2"); empty when
    // it has fewer than three parts.
    std::string MajorVersion() const;
    // QA: the version + "Q"; Prod: ShortVersion(); Stage: the version + "S";
    // any other value: the version.
    std::string TypedVersion() const;
    // 1000 * first part + 100 * second + every further part + 4200
    // ("2.15.3.1" -> 7704). 1000 when a part is not an integer or the sum
    // leaves the 32-bit range.
    int VersionCode() const;
    static constexpr std::string_view GetPlatform() { return "Android_GP"; }
};

}  // namespace core

CORE_ENUM_MEMBERS(core::GameVersionType, QA, Prod, Stage)
