#include "platform/engine/host/Application.h"

#include "platform/engine/detail/HostImpl.h"

namespace platform::engine {

namespace {
detail::HostImpl& Impl() { return Host::Current().Internal(); }
}  // namespace

int Application::targetFrameRate() { return Impl().app.targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { Impl().app.targetFrameRate = framesPerSecond; }
bool Application::runInBackground() { return Impl().app.runInBackground; }
void Application::SetRunInBackground(bool run) { Impl().app.runInBackground = run; }
bool Application::isFocused() { return Impl().focused; }
bool Application::isPaused() { return Impl().paused; }
bool Application::quitRequested() { return Impl().quitRequested; }

void Application::Quit() {
    detail::HostImpl& impl = Impl();
    if (impl.quitRequested) return;
    impl.quitRequested = true;
    impl.ForEachActiveBehaviour([&impl](Behaviour& behaviour) {
        impl.CallHook(behaviour, [&behaviour] { detail::HostImpl::CallQuit(behaviour); });
    });
}

const std::filesystem::path& Application::persistentDataPath() { return Impl().app.persistentDataPath; }
const std::filesystem::path& Application::streamingAssetsPath() { return Impl().app.streamingAssetsPath; }
const std::string& Application::systemLanguage() { return Impl().app.systemLanguage; }
const std::string& Application::deviceUniqueIdentifier() { return Impl().app.deviceUniqueIdentifier; }
const std::string& Application::platform() { return Impl().app.platform; }
const std::string& Application::version() { return Impl().app.version; }
const std::string& Application::identifier() { return Impl().app.identifier; }
bool Application::isEditor() { return Impl().app.isEditor; }

}  // namespace platform::engine
