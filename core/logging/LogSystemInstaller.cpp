/*
 * Checks the logging settings, then registers the chosen handler and the log with the container.
 * Every check runs before the first Bind, so a rejected asset leaves none of these bindings
 * behind. One flag, taken from the handler type, decides both whether the ring sizes are checked
 * and which handler is bound.
 */
#include "core/logging/LogSystemInstaller.h"

#include <string>
#include <string_view>

#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "platform/di/DiContainer.h"

namespace core {
namespace {

// A log level of 1 is refused here, because ELogType goes from 0 straight to 2.
template <RegisteredEnum E>
void RequireMember(const LogSystemInstaller& installer, std::string_view field, E value) {
    if (IsDefined(value)) return;
    throw platform::di::DiException("installer \"" + installer.AssetName() + "\": field \"" + std::string(field) +
                                    "\": " + std::to_string(ToUnderlying(value)) + " is no member of the enumeration");
}

void RequireSize(const LogSystemInstaller& installer, std::string_view field, int size) {
    if (size >= 1) return;
    throw platform::di::DiException("installer \"" + installer.AssetName() + "\": field \"" + std::string(field) +
                                    "\": must be at least 1, got " + std::to_string(size));
}

}  // namespace

void LogSystemInstaller::InstallBindings() {
    const LogSystemSettings& settings = Settings();
    RequireMember(*this, "LogHandlerType", settings.LogHandlerType);
    RequireMember(*this, "LogLevelQA", settings.LogLevelQA);
    RequireMember(*this, "LogLevelProd", settings.LogLevelProd);
    const bool buffered = settings.LogHandlerType == ELogHandlerType::Buffered;
    // Default installs even with both sizes at 0. For Buffered, a 0 let through would surface only
    // in CircularBuffer's constructor, whose exception names no field.
    if (buffered) {
        RequireSize(*this, "BufferedLogHandlerSetting.LogBufferSize", settings.BufferedLogHandlerSetting.LogBufferSize);
        RequireSize(*this, "BufferedLogHandlerSetting.ErrorBufferSize",
                    settings.BufferedLogHandlerSetting.ErrorBufferSize);
    }

    platform::di::DiContainer& container = Container();
    // Both limits have the same type, so only the ids tell LogSystem's two parameters apart; they
    // must match the ids in LogSystem::Inject.
    container.Bind<ELogType>().WithId("LogLimitQA").FromInstance(settings.LogLevelQA).WhenInjectedInto<LogSystem>();
    container.Bind<ELogType>().WithId("LogLimitProd").FromInstance(settings.LogLevelProd).WhenInjectedInto<LogSystem>();
    if (buffered) {
        container.BindInstance(settings.BufferedLogHandlerSetting).WhenInjectedInto<BufferedLogHandler>();
        container.BindInterfacesAndSelfTo<BufferedLogHandler>().AsSingle();
    } else {
        container.BindInterfacesAndSelfTo<BaseLogHandler>().AsSingle().WhenInjectedInto<LogSystem>();
    }
    // LogSystem's constructor is what installs the handler, so creating it on first request would
    // let earlier messages bypass the handler.
    container.Bind<LogSystem>().AsSingle().NonLazy();
}

}  // namespace core
