/*
 * Turns two developer commands into one push of a single resource stack.
 */
#include "devtools/devmode/DevModeResourcesHandler.h"

#include "devtools/devmode/PauseWindowHider.h"
#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/resources/ResourceManager.h"

namespace devtools {

void DevModeResourcesHandler::Initialize() {
    _listener.Listen(_signalBus, [this](const DevModeCommandSignal& signal) { OnDevModeCommand(signal); });
}

void DevModeResourcesHandler::OnDevModeCommand(const DevModeCommandSignal& signal) {
    using ECommand = DevModeCommandSignal::ECommand;
    if (signal.Command != ECommand::AddFood && signal.Command != ECommand::AddMaterials) return;
    // The filter above leaves two commands, so whatever is not AddMaterials here is AddFood.
    const level::EResourceType type =
        signal.Command == ECommand::AddMaterials ? level::EResourceType::Wood : level::EResourceType::Food;
    // Without a resource manager nothing is pushed, yet the pause window still closes.
    if (_resourceManager != nullptr) _resourceManager->Push(level::ResourceStacks{level::ResourceStack(kCount, type)});
    HidePauseWindow(_windowManagerMirror);
}

}  // namespace devtools
