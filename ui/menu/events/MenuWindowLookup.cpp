/*
 * Searches the scenes for the menu's context object and remembers its window manager as a raw
 * pointer paired with a weak token of its life. Get checks that token on each call, so ask it at
 * each use instead of keeping its result.
 */
#include "ui/menu/events/MenuWindowLookup.h"

#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "ui/windows/managers/MenuWindowManager.h"

namespace ui {

namespace {

platform::engine::SceneObject* FindMenuSceneContext() {
    for (int i = 0; i < platform::engine::Scenes::sceneCount(); ++i) {
        if (auto* found = platform::engine::Scenes::GetSceneAt(i).FindObject("MenuSceneContext")) return found;
    }
    return nullptr;
}

}  // namespace

void MenuWindowLookup::Refresh() {
    platform::engine::SceneObject* object = FindMenuSceneContext();
    if (object == nullptr) return;
    auto* context = object->GetComponent<platform::di::SceneContext>();
    platform::di::DiContainer* container = context != nullptr ? context->Container() : nullptr;
    // Once the context object exists the result is stored even when null, so a container without
    // the manager clears an earlier one.
    Set(container != nullptr ? container->TryResolve<MenuWindowManager>() : nullptr);
}

// An empty token counts as expired too, which covers the time before the first Set.
MenuWindowManager* MenuWindowLookup::Get() const { return _life.expired() ? nullptr : _manager; }

void MenuWindowLookup::Set(MenuWindowManager* manager) {
    _manager = manager;
    _life = manager != nullptr ? manager->Life() : std::weak_ptr<const void>{};
}

}  // namespace ui
