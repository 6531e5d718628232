/*
 * Implements an anchor that reports its transform's position and draws nothing.
 */
#include "ui/menu/counters/UILifeCounter.h"

#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/menu/tabs/SubCanvasComponent.h"

namespace ui {

void UILifeCounter::Construct(platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager) {
    _saveManager = saveManager;
    if (signalBus.IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        // The empty handler captures nothing, so it never touches this object; the token member
        // keeps the subscription until OnDestroy replaces it.
        _levelSettingsUpdated = signalBus.Subscribe<level::LevelSettingsUpdatedSignal>([](const auto&) {});
    }
}

platform::engine::Vector3 UILifeCounter::GetPosition() { return transform().position(); }

void UILifeCounterInstaller::InstallBindings() {
    // The component is bound by its path in the sub-canvas, so moving it there means changing
    // kPath.
    BindSubCanvasComponent<UILifeCounter>(Container(), kPath, "UILifeCounterInstaller");
}

}  // namespace ui
