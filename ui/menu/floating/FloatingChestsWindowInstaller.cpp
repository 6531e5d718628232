/*
 * Sets up dependency injection for the overlay: one shared window instance answers for its own
 * class and for the container's IInitializable and IDisposable. Its parent is found by a function
 * that takes the container. The three component types enter the registry through a separate
 * function, which InstallBindings does not call.
 */
#include "ui/menu/floating/FloatingChestsWindowInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/IChestManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/menu/floating/FloatingChestsWindow.h"
#include "ui/menu/floating/FloatingEventLevelChest.h"
#include "ui/menu/floating/ResourcesFloatingChest.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void FloatingChestsWindowInstaller::InstallBindings() {
    Container()
        .Bind<FloatingChestsWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().FloatingChestsWindowPrefab))
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            UIGlobalCanvas* canvas = container.TryResolve<UIGlobalCanvas>();
            // A missing canvas is accepted and yields a null parent.
            if (canvas == nullptr) return nullptr;
            platform::engine::SceneObject* parent = canvas->gameObject().Find(kWindowsPath);
            // A canvas without the node is an error instead. The exception carries the path, so a
            // wrongly built canvas is reported by name and the window does not silently end up
            // without a parent.
            if (parent == nullptr) {
                throw platform::di::DiException(std::string("FloatingChestsWindowInstaller: UIGlobalCanvas has no \"") +
                                                kWindowsPath + "\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
}

// The first two strings repeat the ClassName constants of their classes, so a rename has to change
// both.
void RegisterFloatingChestsComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<FloatingChestsWindow>(registry, "FloatingChestsWindow");
    platform::di::RegisterComponentOnce<FloatingEventLevelChest>(registry, "FloatingEventLevelChest");
    platform::di::RegisterComponentOnce<ResourcesFloatingChest>(registry, "ResourcesFloatingChest");
}

}  // namespace ui
