#pragma once
// The project-wide context: the container whose services live for the whole
// run, built from the installers that <settings>/ProjectContext.json names
// ({"installers": ["GameManagerInstaller", ...]}). Called once by RunGame,
// after the Host exists and before the first scene loads; a missing or
// malformed file, or an installer that fails, throws and stops the start-up.
// The context lives on a kept scene object and ends with the Host.

#include "platform/engine/Host.h"

#include <filesystem>
#include <string>
#include <vector>

namespace apps::game {

// The installer names of the project context, in order.
std::vector<std::string> ReadProjectInstallers(const std::filesystem::path& settingsFolder);

void BuildProjectContext(platform::engine::Host& host, const std::filesystem::path& settingsFolder);

}  // namespace apps::game
