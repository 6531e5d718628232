#pragma once
// The project-wide context: the container whose services live for the whole
// run, built from the installers that <settings>/ProjectContext.json names
// ({"installers": ["GameManagerInstaller", ...]}). A missing or malformed
// file, or an installer that fails, throws. The context lives on a kept
// scene object and ends with the Host.
//
// The boot scene runs before any container: ProjectContextLauncher builds
// the context when the first other scene activates (before its objects
// wake), as loading the first container scene does on a device.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Host.h"

#include <filesystem>
#include <string>
#include <vector>

namespace apps::game {

// The installer names of the project context, in order.
std::vector<std::string> ReadProjectInstallers(const std::filesystem::path& settingsFolder);

void BuildProjectContext(platform::engine::Host& host, const std::filesystem::path& settingsFolder);

// Registers the components scenes name (interface, cameras, boot).
void RegisterSceneComponents(platform::engine::Host& host);

class ProjectContextLauncher {
public:
    ProjectContextLauncher(platform::engine::Host& host, std::filesystem::path settingsFolder, std::string bootScene);

    bool built() const { return _built; }
    // The build's error; empty while none failed.
    const std::string& error() const { return _error; }

private:
    platform::engine::Host& _host;
    std::filesystem::path _settingsFolder;
    std::string _bootScene;
    bool _built = false;
    std::string _error;
    platform::engine::CallbackToken _activating;
};

}  // namespace apps::game
