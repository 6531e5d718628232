/*
 * Builds the global canvas on demand and binds it as one component on a new object. Awake and
 * GetTransitions both go through EnsureBuilt, so whichever comes first does the building.
 */
#include "app/transitions/LocalUIGlobalCanvas.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"

namespace app {

void LocalUIGlobalCanvas::Awake() { EnsureBuilt(); }

void LocalUIGlobalCanvas::EnsureBuilt() {
    // The pointer doubles as the built flag, which makes repeated calls harmless.
    if (_transitions != nullptr) return;
    auto* canvas = GetComponent<platform::ui::Canvas>();
    if (canvas == nullptr) canvas = &gameObject().AddComponent<platform::ui::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    // An existing child of that name is reused, so a second one is not made beside it.
    _transitions = gameObject().Find("Transitions");
    if (_transitions == nullptr) {
        _transitions = &platform::engine::SceneObject::Create("Transitions");
        _transitions->SetParent(&gameObject(), false);
    }
}

platform::engine::SceneObject& LocalUIGlobalCanvas::GetTransitions() {
    EnsureBuilt();  // asked for before the object woke (it is injected first)
    return *_transitions;
}

void LocalUIGlobalCanvasInstaller::InstallBindings() {
    Container()
        .Bind<IUIGlobalCanvas>()
        .To<LocalUIGlobalCanvas>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("UIGlobalCanvas")
        .AsSingle()
        .NonLazy();
}

}  // namespace app
