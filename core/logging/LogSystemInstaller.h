#pragma once
// The log's installer asset (content/settings/LogSystemInstaller.json):
//
//   {"LogHandlerType": 1, "BufferedLogHandlerSetting": {"LogBufferSize": 64, "ErrorBufferSize": 32},
//    "LogLevelQA": 0, "LogLevelProd": 5}
//
// InstallBindings binds, in this order: LogLevelQA under the id "LogLimitQA"
// and LogLevelProd under "LogLimitProd", both for LogSystem only; the
// handler (Buffered: BufferedLogHandlerSetting for BufferedLogHandler, and
// BufferedLogHandler as one single under its interfaces and its own type, so
// the container initialises and disposes it; Default: BaseLogHandler as one
// single under its interfaces and its own type, for LogSystem only); then
// LogSystem, one single made when the container is built. The handler is
// made before LogSystem, so it captures the host's own output as its default
// handler.
//
// The context must also bind the build's GameVersion and, for the buffered
// handler, the support service's platform::support::ISupportDeviceLog, and declare
// ApplicationPauseSignal and ApplicationFocusSignal. An enumeration value
// that is no member, or a buffered handler with a ring size below 1, fails
// the install with a DiException naming the field.

#include "core/logging/BufferedLogHandler.h"
#include "core/logging/ELogType.h"
#include "core/text/EnumInfo.h"
#include "platform/di/SettingsInstaller.h"

#include <utility>

namespace core {

enum class ELogHandlerType : int { Default = 0, Buffered = 1 };

struct LogSystemSettings {
    ELogHandlerType LogHandlerType = ELogHandlerType::Default;
    BufferedLogHandler::Setting BufferedLogHandlerSetting{};
    ELogType LogLevelQA = ELogType::Trace;
    ELogType LogLevelProd = ELogType::Info;
};

PLATFORM_JSON_RECORD(BufferedLogHandler::Setting, LogBufferSize, ErrorBufferSize)
PLATFORM_JSON_RECORD_WITH_DEFAULT(LogSystemSettings, LogHandlerType, BufferedLogHandlerSetting, LogLevelQA,
                                  LogLevelProd)

class LogSystemInstaller : public platform::di::SettingsInstaller<LogSystemSettings> {
public:
    LogSystemInstaller() : SettingsInstaller("LogSystemInstaller") {}
    explicit LogSystemInstaller(LogSystemSettings settings)
        : SettingsInstaller("LogSystemInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace core

CORE_ENUM_MEMBERS(core::ELogHandlerType, Default, Buffered)
