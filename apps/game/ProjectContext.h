#pragma once
// The project-wide context: the container built from the designer records in
// <content>/settings/, whose services live for the whole run. Called once by
// RunGame, after the Host exists and before the first scene loads; a failure
// throws and stops the start-up.

#include "platform/engine/Host.h"

#include <filesystem>

namespace apps::game {

void BuildProjectContext(platform::engine::Host& host, const std::filesystem::path& settingsFolder);

}  // namespace apps::game
