#pragma once
// The project-wide context: the container whose services live for the whole
// run, built from the installers that <settings>/ProjectContext.json names
// ({"installers": ["GameManagerInstaller", ...]}). A missing or malformed
// file, or an installer that fails, throws. The context lives on a kept
// scene object and ends with the Host.
//
// The boot scene runs before any container: ProjectContextLauncher builds
// the context when the first other scene activates (before its objects
// wake), as loading the first container scene does on a device. Until then
// it keeps a log system of its own (the plain handler, with the build's
// version and limits read from the VersionManagerInstaller and
// LogSystemInstaller assets), so the boot's lines have their level and obey
// the build's limit; it ends it right before the context makes the game's
// one. Assets it cannot read leave the boot to the log's static path (the
// context's build then reports them). The launcher also takes up a broken
// install (app::BrokenInstall) as a start failure.

#include "apps/game/GameServices.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/host/Host.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace apps::game {

// The installer names of the project context, in order.
std::vector<std::string> ReadProjectInstallers(const std::filesystem::path& settingsFolder);

// `services`: the desktop's, when a window is open.
void BuildProjectContext(platform::engine::Host& host, const std::filesystem::path& settingsFolder,
                         const GameServices& services = {});

// Registers the components scenes name (interface, cameras, boot).
void RegisterSceneComponents(platform::engine::Host& host);

struct BootLog;

class ProjectContextLauncher {
public:
    ProjectContextLauncher(platform::engine::Host& host, std::filesystem::path settingsFolder, std::string bootScene,
                           GameServices services = {});
    ~ProjectContextLauncher();

    bool built() const { return _built; }
    // The first start failure (the build's error or a broken install); empty
    // while there is none.
    const std::string& error() const { return _error; }

private:
    platform::engine::Host& _host;
    std::filesystem::path _settingsFolder;
    std::string _bootScene;
    GameServices _services;
    bool _built = false;
    std::string _error;
    std::unique_ptr<BootLog> _bootLog;
    platform::engine::CallbackToken _activating;
    platform::engine::CallbackToken _brokenInstall;
};

}  // namespace apps::game
