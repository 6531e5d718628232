#include "core/logging/LogSystem.h"

namespace core {
namespace {

// One buffer per thread, cleared (not freed) before every line.
std::string& MessageBuilder() {
    thread_local std::string messageBuilder;
    return messageBuilder;
}

}  // namespace

LogSystem::LogSystem(GameVersion version, ELogType logLimitQA, ELogType logLimitProd, ICustomLogHandler& logHandler)
    : LogSystem(std::move(version), logLimitQA, logLimitProd, logHandler, Quiet{}) {
    LogInfo("Logging system initialized");
}

LogSystem::LogSystem(GameVersion version, ELogType logLimitQA, ELogType logLimitProd, ICustomLogHandler& logHandler,
                     Quiet)
    : _version(std::move(version)),
      _logLimitQa(logLimitQA),
      _logLimitProd(logLimitProd),
      _activeLimit(_version.VersionType == GameVersionType::Prod || _version.VersionType == GameVersionType::Stage
                       ? logLimitProd
                       : logLimitQA),
      _logHandler(logHandler) {
    _instance = this;
    // The host logger holds handlers by shared pointer; this one is owned by
    // the container, so install a non-owning alias and take it out again in
    // the destructor.
    _previousHandler = platform::log::Debug::SetHandler(
        std::shared_ptr<platform::log::ILogHandler>(std::shared_ptr<void>(), &_logHandler));
    _logHandler.Save();
    // The host output here prints no stack traces, so there is nothing to
    // switch off for plain messages.
}

LogSystem::~LogSystem() {
    if (_instance == this) _instance = nullptr;
    platform::log::Debug::SetHandler(std::move(_previousHandler));
}

void LogSystem::SendLog() { _logHandler.Send(); }

void LogSystem::SendReport() {
    if (_instance != nullptr) _instance->SendLog();
}

std::string& LogSystem::BeginLine(ELogType level) {
    std::string& line = MessageBuilder();
    line.clear();
    line.push_back('[');
    line.append(EnumName(level));
    line.append("] ");
    return line;
}

void LogSystem::EndLine(ELogType level, const std::string& line) {
    using platform::log::Debug;
    if (level < ELogType::Warning) {
        Debug::Log(line);
    } else if (level == ELogType::Warning) {
        Debug::LogWarning(line);
    } else {
        Debug::LogError(line);
    }
}

}  // namespace core
