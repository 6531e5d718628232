#pragma once
// The game's log levels. No member has the value 1.

#include "core/text/EnumInfo.h"

namespace core {

enum class ELogType : int {
    Trace = 0,
    Assert = 2,
    Debug = 3,
    Trivial = 4,
    Info = 5,
    Warning = 6,
    Error = 7,
    Fatal = 8,
    Exception = 9,
};

}  // namespace core

CORE_ENUM_MEMBERS(core::ELogType, Trace, Assert, Debug, Trivial, Info, Warning, Error, Fatal, Exception)
