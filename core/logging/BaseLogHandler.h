#pragma once
// The plain handler: forwards everything to the handler the host logger had
// when this one was made (the host's own output) and keeps nothing.

#include <exception>
#include <memory>
#include <string_view>

#include "core/logging/ICustomLogHandler.h"
#include "platform/di/Inject.h"

namespace core {

class BaseLogHandler : public ICustomLogHandler {
public:
    using Interfaces = platform::di::Interfaces<ICustomLogHandler, platform::log::ILogHandler>;

    BaseLogHandler();

    void LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) override;
    void LogException(const std::exception& exception, std::string_view context) override;
    void Save() override {}
    void Send() override {}

protected:
    std::shared_ptr<platform::log::ILogHandler> _defaultLogHandler;
};

}  // namespace core
