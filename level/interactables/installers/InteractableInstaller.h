#pragma once
// Fills an interactable's sub-container (an InstallerComponent beside the
// ObjectContext and the controller on the interactable's root; the states
// sit on child objects). InstallBindings, in this order: the states (every
// IState on the root and below, inactive ones included, in hierarchy order:
// that order is the state index), the controller with its interfaces, the
// availability handler, the outline handler, the light handler, the bonus
// handler, the input handler (a new component on the root), the per-object
// signals, the renderers for the MaterialAnimator (particle systems' left
// out) and the animator itself, the highlighter and booster-effect handlers,
// with "PauseAnimationsWhenGamePaused" the skeletal pause controller, the
// root's IAdditionalTarget when it has one, and on hint-tutorial levels the
// tutorial handler. Variants override the virtual steps.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/input/InputHandler.h"
#include "level/tasks/manager/TaskManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/InstallerComponent.h"
#include "platform/engine/objects/SceneObject.h"

#include <type_traits>

namespace level {

class InteractableInstaller : public platform::di::InstallerComponent {
public:
    using ETaskManagerMode = TaskManager::ETaskManagerMode;

    // Freeze the object's skeletal animations while the game is paused.
    bool PauseAnimationsWhenGamePaused = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void InstallBindings() override;

protected:
    virtual void BindBonusHandler();
    virtual void BindController();
    virtual void BindOutlineHandler(ETaskManagerMode mode);
    virtual void BindInputHandler();

    void ResolveStates();
    void ResolveRenderers();
    void BindAdditionalInterface();
    void BindAdditionalTutorial();
    void DeclareSignals();

    // The controller component of the root as TController with the interfaces
    // every state and handler asks for.
    template <class TController, class... TMore>
    void BindControllerAs() {
        if constexpr (std::is_same_v<TController, StateController>) {
            Container()
                .Bind<StateController, IStateController, IPathController, ISubLevelProvider, IInteractableTarget,
                      ITaskTarget, platform::di::IInitializable, TMore...>()
                .FromComponentOnRoot()
                .AsSingle();
        } else {
            Container()
                .Bind<TController, StateController, IStateController, IPathController, ISubLevelProvider,
                      IInteractableTarget, ITaskTarget, platform::di::IInitializable, TMore...>()
                .FromComponentOnRoot()
                .AsSingle();
        }
    }
    // A new input handler of kind THandler on the root (one already placed on
    // the root by the scene is taken instead).
    template <class THandler>
    void BindInputHandlerAs() {
        if (auto* placed = gameObject().GetComponent<THandler>(); placed != nullptr) {
            Container().Bind<THandler, InputHandler, IInputHandler>().FromComponentOnRoot().AsSingle().NonLazy();
        } else {
            Container().Bind<THandler, InputHandler, IInputHandler>().FromNewComponentOnRoot().AsSingle().NonLazy();
        }
    }
    // A handler made with the sub-container, under its lifecycle interfaces.
    template <class THandler>
    void BindHandler() {
        Container().BindInterfacesAndSelfTo<THandler>().AsSingle().NonLazy();
    }
};

}  // namespace level
