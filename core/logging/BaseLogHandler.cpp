/*
 * Takes the host logger's handler once, at construction, and passes each call straight to it; a
 * handler installed later does not change the target.
 */
#include "core/logging/BaseLogHandler.h"

namespace core {

BaseLogHandler::BaseLogHandler() : _defaultLogHandler(platform::log::Debug::Handler()) {}

void BaseLogHandler::LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) {
    _defaultLogHandler->LogFormat(type, context, message);
}

void BaseLogHandler::LogException(const std::exception& exception, std::string_view context) {
    _defaultLogHandler->LogException(exception, context);
}

}  // namespace core
