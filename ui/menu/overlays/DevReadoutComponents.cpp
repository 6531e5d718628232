/*
 * Binds the three read-out classes to the names they are registered under. The includes supply
 * complete types for the Construct parameters, which the read-outs' header only forward-declares.
 */
#include "ui/menu/overlays/DevReadoutComponents.h"

// Complete types of what the components' Construct take.
#include "app/flow/IGameStateSource.h"
#include "devtools/devmode/DevModeManager.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/menu/overlays/DevReadouts.h"

namespace ui {

void RegisterDevReadoutComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    // The strings equal each class's ClassName, so a rename has to change both.
    RegisterComponentOnce<UIDevAssistDisplay>(registry, "UIDevAssistDisplay");
    RegisterComponentOnce<UIDevMenuAssistDisplay>(registry, "UIDevMenuAssistDisplay");
    RegisterComponentOnce<UIDevProgressDisplay>(registry, "UIDevProgressDisplay");
}

}  // namespace ui
