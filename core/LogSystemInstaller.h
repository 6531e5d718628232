#pragma once
// The designer record that installs the log. The container binds, in order:
// LogLevelQA under the id "LogLimitQA" and LogLevelProd under "LogLimitProd"
// (both for LogSystem only); the handler (Buffered: BufferedLogHandler with
// BufferedLogHandlerSetting, one shared instance under its interfaces and its
// own type so the container initialises and disposes it; Default:
// BaseLogHandler, for LogSystem only); then LogSystem, one shared instance
// created when the container is built. The handler is made before LogSystem,
// so it captures the host's own output as its default handler.

#include "core/BufferedLogHandler.h"
#include "core/ELogType.h"
#include "core/EnumInfo.h"

namespace core {

enum class ELogHandlerType : int { Default = 0, Buffered = 1 };

struct LogSystemInstaller {
    ELogHandlerType LogHandlerType = ELogHandlerType::Default;
    BufferedLogHandler::Setting BufferedLogHandlerSetting{};
    ELogType LogLevelQA = ELogType::Trace;
    ELogType LogLevelProd = ELogType::Info;
};

}  // namespace core

CORE_ENUM_MEMBERS(core::ELogHandlerType, Default, Buffered)
