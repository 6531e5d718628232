/*
 * Builds the project context when the first scene other than the boot scene activates.
 * ProjectContextLauncher waits for that moment with a temporary BootLog in place, then calls
 * BuildProjectContext, which reads the installer list, registers the scene components, creates the
 * context and sets its handler for scenes whose container fails. A broken install reported
 * earlier, or an exception from the build, ends up as text in _error; once that is set, no build
 * is started.
 */
#include "apps/game/ProjectContext.h"

#include "apps/game/GameInstallers.h"
#include "app/boot/BootComponents.h"
#include "app/cameras/CameraComponents.h"
#include "app/scenes/BrokenInstall.h"
#include "app/states/LevelLoadFailedSignal.h"
#include "app/version/VersionManagerInstaller.h"
#include "core/logging/BaseLogHandler.h"
#include "devtools/devmode/VisualDebugComponents.h"
#include "fx/audio/RegisterAudioComponents.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/light/RegisterLightComponents.h"
#include "level/context/LevelComponents.h"
#include "meta/economy/lives/EnergyComponent.h"
#include "app/scenes/ContentFileName.h"
#include "analytics/sinks/AmplitudeAnalyticsPreInitializer.h"
#include "analytics/reports/CustomLevelAnalytics.h"
#include "online/backend/BrainCloudInitializer.h"
#include "core/logging/LogSystem.h"
#include "core/logging/LogSystemInstaller.h"
#include "platform/ui/UiComponents.h"
#include "story/StoryComponents.h"
#include "ui/hud/HudComponents.h"
#include "ui/menu/MenuComponents.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/json/Json.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"

#include <exception>
#include <string>

namespace apps::game {

struct BootLog {
    BootLog(core::GameVersion version, const core::LogSystemSettings& settings)
        : log(std::move(version), settings.LogLevelQA, settings.LogLevelProd, handler, core::LogSystem::Quiet{}) {}

    // Made first: it forwards to the host output the log replaces.
    core::BaseLogHandler handler;
    // Has to stay below `handler`: members are built in the order they are declared, and the log
    // is given the handler in its constructor. They go in reverse order, so the handler also
    // outlives the log.
    core::LogSystem log;
};

namespace {

// Reads the version and the log levels from the installers' settings files, so the boot phase logs
// by the same settings.
std::unique_ptr<BootLog> MakeBootLog(const std::filesystem::path& settingsFolder) {
    try {
        const auto versionFile = settingsFolder / "VersionManagerInstaller.json";
        const auto logFile = settingsFolder / "LogSystemInstaller.json";
        auto version = platform::json::FromJson<app::VersionManagerSettings>(platform::json::LoadFile(versionFile),
                                                                             versionFile.string());
        auto settings =
            platform::json::FromJson<core::LogSystemSettings>(platform::json::LoadFile(logFile), logFile.string());
        return std::make_unique<BootLog>(std::move(version.Version), settings);
    } catch (const std::exception&) {
        // A file that is missing or does not parse does not stop the boot: the launcher then holds
        // a null log, and lines go to the host output as before.
        return nullptr;
    }
}

// The error of a container on one line: its list of bindings joined by "; ".
std::string OneLine(const std::string& text) {
    // "Cannot build:\n - A\n\n - B" becomes "Cannot build: A; B": leading blanks and dashes are
    // cut from each line, empty lines are dropped, and after a colon a space is used in place of
    // "; ".
    std::string line;
    std::size_t start = 0;
    // `<=` lets the loop run once more for an empty text or after a final newline; that last part
    // is empty and is dropped. The last line sets `start` to size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        const auto first = part.find_first_not_of(" \t\r-");
        part = first == std::string::npos ? std::string() : part.substr(first);
        if (!part.empty()) {
            if (!line.empty()) line += line.back() == ':' ? " " : "; ";
            line += part;
        }
        start = end + 1;
    }
    return line;
}

}  // namespace

// Keeps the order of the file, which matters to installers that have to come before others.
// Nothing is caught here: an error in the file travels up to the launcher and becomes its start-up
// error.
std::vector<std::string> ReadProjectInstallers(const std::filesystem::path& settingsFolder) {
    const auto file = settingsFolder / "ProjectContext.json";
    const auto document = platform::json::LoadFile(file);
    return platform::json::Require<std::vector<std::string>>(document, "installers", file.string());
}

// Adds the component types of all these modules to the host's one registry. A module whose
// Register function is not called here stays unknown to it.
void RegisterSceneComponents(platform::engine::Host& host) {
    platform::ui::RegisterComponents(host.Components());
    app::RegisterCameraComponents(host.Components());
    app::RegisterBootComponents(host.Components());
    level::RegisterLevelComponents(host.Components());
    fx::RegisterAudioComponents(host.Components());
    fx::RegisterLightComponents(host.Components());
    fx::RegisterEffectComponents(host.Components());
    online::RegisterBackendComponents(host.Components());
    ui::RegisterHudComponents(host.Components());
    ui::RegisterWindowComponents(host.Components());
    ui::RegisterMenuComponents(host.Components());
    meta::RegisterLivesComponents(host.Components());
    story::RegisterStoryComponents(host.Components());
    analytics::RegisterAnalyticsSinkComponents(host.Components());
    analytics::RegisterAnalyticsReportComponents(host.Components());
    devtools::RegisterVisualDebugComponents(host.Components());
}

void BuildProjectContext(platform::engine::Host& host, const std::filesystem::path& settingsFolder,
                         const GameServices& services) {
    // Read first, so that a bad list fails before anything is registered. The count is logged
    // before `names` is moved into the context.
    auto names = ReadProjectInstallers(settingsFolder);
    platform::log::Debug::Log("[game] project context: " + std::to_string(names.size()) + " installers");
    RegisterSceneComponents(host);
    platform::di::ProjectContext& context = platform::di::ProjectContext::Create(host, GameInstallers(services), std::move(names));
    // A level whose own context does not build would open without its
    // services (and unchecked): while a level loads, that refuses the level.
    // Its objects were never given their services: switched off, none of
    // them wakes or ticks until the menu replaces the scene.
    platform::signals::SignalBus& bus = context.Container().Bus();
    // The handler keeps a reference to the bus in the context's container, so it must not run
    // after that container is gone.
    context.SetSceneFailureHandler([&bus](platform::engine::Scene scene, const std::string& error) {
        // A listener on this signal is taken as the sign that a level is loading. Without one,
        // false hands the failure back to the context.
        if (bus.ListenerCount<app::LevelLoadFailedSignal>() == 0) return false;
        // Switched off before the signal fires, so that the listeners already find the scene's
        // objects inactive.
        for (platform::engine::SceneObject* root : scene.GetRootGameObjects()) root->SetActive(false);
        const std::string file = app::ContentFileName(scene.path());
        bus.Fire(app::LevelLoadFailedSignal{(file.empty() ? scene.name() : file) +
                                            ": its scene context does not build: " + OneLine(error)});
        return true;
    });
}

ProjectContextLauncher::ProjectContextLauncher(platform::engine::Host& host, std::filesystem::path settingsFolder,
                                               std::string bootScene, GameServices services)
    : _host(host),
      _settingsFolder(std::move(settingsFolder)),
      _bootScene(std::move(bootScene)),
      _services(std::move(services)) {
    // Subscribed in the constructor so that reports made during the boot are heard. Only the first
    // message is kept, and an error already stored is not overwritten. Both handlers capture
    // `this`, so the launcher has to stay at its address while they are subscribed.
    _brokenInstall = app::BrokenInstall::reported().Add([this](const std::string& message) {
        if (_error.empty()) _error = "broken install: " + message;
    });
    _bootLog = MakeBootLog(_settingsFolder);
    _activating = platform::engine::Scenes::sceneActivating().Add([this](platform::engine::Scene scene) {
        // The boot scene passes through here without ending the subscription. After a broken
        // install the handler returns as well, so the context is not built and the boot log stays.
        if (_built || !_error.empty() || scene.name() == _bootScene) return;
        // Makes the build a single attempt: after a failure, later scenes do not try again.
        _activating.Reset();
        // The context makes the game's log; two would fight over the host logger.
        _bootLog.reset();
        try {
            BuildProjectContext(_host, _settingsFolder, _services);
            _built = true;
        } catch (const std::exception& error) {
            // The exception stops here instead of passing through the host's scene activation;
            // _built stays false and the text is kept for the launcher's owner.
            _error = error.what();
        }
    });
}

// Defaulted here because destroying the std::unique_ptr<BootLog> needs the full type, which is
// defined in this file.
ProjectContextLauncher::~ProjectContextLauncher() = default;

}  // namespace apps::game
