/*
 * Static access to the application state of the current host: each call looks the host up afresh,
 * so nothing is cached here between hosts. Quit marks the request, then tells the active
 * behaviours, then the listeners registered by id. The getters that return references point into
 * the host's own data, so they must not be kept beyond its life.
 */
#include "platform/engine/host/Application.h"

#include "platform/engine/detail/HostImpl.h"
#include "platform/log/Debug.h"

#include <algorithm>
#include <vector>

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
    // Set before any hook runs, so a hook or listener that calls Quit again returns at once
    // instead of recursing.
    impl.quitRequested = true;
    impl.ForEachActiveBehaviour([&impl](Behaviour& behaviour) {
        impl.CallHook(behaviour, [&behaviour] { detail::HostImpl::CallQuit(behaviour); });
    });
    // Listeners may add or remove others while running, so the walk goes over a copy of the ids:
    // one removed before its turn is skipped, one added meanwhile is not called.
    std::vector<std::uint64_t> ids;
    ids.reserve(impl.quittingListeners.size());
    for (const auto& [id, listener] : impl.quittingListeners) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto& listeners = impl.quittingListeners;
        auto found = std::find_if(listeners.begin(), listeners.end(), [id](const auto& entry) { return entry.first == id; });
        if (found == listeners.end()) continue;
        // A copy, because a listener that removes itself would otherwise destroy the function
        // while it runs.
        const std::function<void()> listener = found->second;
        try {
            listener();
        } catch (const std::exception& error) {
            platform::log::Debug::LogException(error, "Application.Quit");
        }
    }
}

std::uint64_t Application::AddQuittingListener(std::function<void()> listener) {
    detail::HostImpl& impl = Impl();
    // One counter serves all hosts, so an id issued under an earlier host cannot match another
    // listener in a later one. Zero is not handed out.
    static std::uint64_t nextId = 1;
    const std::uint64_t id = nextId++;
    impl.quittingListeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveQuittingListener(std::uint64_t id) {
    // TryCurrent lets an owner that outlives the host still unregister; an unknown id removes
    // nothing.
    Host* host = Host::TryCurrent();
    if (host == nullptr) return;
    auto& listeners = host->Internal().quittingListeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const auto& entry) { return entry.first == id; }),
                    listeners.end());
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
