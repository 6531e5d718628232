#include "ui/menu/MenuComponents.h"

#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void RegisterMenuComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<HSPlayButton>(registry, "HSPlayButton");
}

}  // namespace ui
