/*
 * Fills the sub-container in five overridable steps: signals, states, controller, handlers and
 * view. The scene data read by ReadFields decides whether the last step adds the animation pause,
 * so it has to be read before InstallBindings runs. The view objects are made by factories that
 * look at the interactable's root when they are called, not while binding.
 */
#include "level/interactables/controller/InteractableInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/input/InputHandler.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/interactables/view/SkeletonAnimationPauseController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"

#include <memory>

namespace level {

void InteractableInstaller::ReadFields(const nlohmann::json& fields) {
    // The current value is passed as the fallback, so a document without the field keeps the
    // default.
    PauseAnimations = platform::json::Optional<bool>(fields, "PauseAnimations", PauseAnimations, "InteractableInstaller");
}

void InteractableInstaller::InstallBindings() {
    DeclareSignals();
    BindStates();
    BindController();
    BindHandlers();
    BindView();
}

// An override that adds signals must also call this version, or the six below stay undeclared for
// that variant.
void InteractableInstaller::DeclareSignals() {
    auto& container = Container();
    container.DeclareSignal<StateChangedSignal>();
    container.DeclareSignal<InteractionFinishedSignal>();
    container.DeclareSignal<LightChangedSignal>();
    container.DeclareSignal<AviabilityChangedSignal>();
    container.DeclareSignal<AdditionalUpdateSignal>();
    container.DeclareSignal<LateCreatedSignal>();
}

void InteractableInstaller::BindStates() { Container().Bind<IState>().FromComponentsInChildren(true); }

void InteractableInstaller::BindController() {
    // One component on the root answers for all these types, so code asking for ITaskTarget and
    // code asking for IStateController share the same state. A further interface of the controller
    // can be injected only once it is listed here.
    Container()
        .Bind<StateController, IStateController, IPathController, ISubLevelProvider, IInteractableTarget, ITaskTarget,
              platform::di::IInitializable>()
        .FromComponentOnRoot()
        .AsSingle();
}

void InteractableInstaller::BindHandlers() {
    Container().Bind<AviabilityHandler>().AsSingle();
    // Looking first keeps a handler placed on the root in use and avoids adding a second one
    // beside it. Both branches are NonLazy, so the handler is there even if nothing asks for it.
    if (gameObject().GetComponent<InputHandler>() != nullptr) {
        Container().Bind<InputHandler>().FromComponentOnRoot().AsSingle().NonLazy();
    } else {
        Container().Bind<InputHandler>().FromNewComponentOnRoot().AsSingle().NonLazy();
    }
}

void InteractableInstaller::BindView() {
    auto& root = gameObject();
    // The variable root is itself a reference, so the capture refers to the scene object and
    // outlives this function; the object must still exist when the factory runs.
    Container().Bind<MaterialAnimator>().FromMethod([&root] {
        return std::make_unique<MaterialAnimator>(root.GetComponentsInChildren<platform::engine::Renderer>(true));
    }).AsSingle();
    // Without the flag nothing is bound. With it, NonLazy creates the pause controller although no
    // other class needs to request it.
    if (PauseAnimations) {
        Container()
            .Bind<SkeletonAnimationPauseController, platform::di::IInitializable, platform::di::IDisposable>()
            .FromMethod([&root](platform::di::DiContainer& container) {
                return std::make_unique<SkeletonAnimationPauseController>(container.Bus(),
                                                                          root.transform());
            })
            .AsSingle()
            .NonLazy();
    }
}

}  // namespace level
