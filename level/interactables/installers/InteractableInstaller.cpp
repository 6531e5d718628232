/*
 * Composes the container of one interactable in a fixed order: states, controller, handlers,
 * signals, renderers and optional extras. InstallBindings is the template; the hooks it calls are
 * the points where derived installers swap the controller, the input, outline or bonus handler.
 * Some bindings depend on what is found on the scene object or in the save at install time, so
 * later changes to either do not alter the set of bindings.
 */
#include "level/interactables/installers/InteractableInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/handlers/bonus/InteractableBonusHandler.h"
#include "level/interactables/handlers/effects/BoosterEffectHandler.h"
#include "level/interactables/handlers/effects/HighlighterHandler.h"
#include "level/interactables/handlers/effects/LightHandler.h"
#include "level/interactables/handlers/hints/AdditionalTutorialHandler.h"
#include "level/interactables/handlers/outline/MulticlickOutlineHandler.h"
#include "level/interactables/handlers/outline/OutlineHandler.h"
#include "level/interactables/providers/IAdditionalTarget.h"
#include "level/interactables/states/base/IState.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/interactables/view/SkeletonAnimationPauseController.h"
#include "fx/effects/aura/FXBoosterAuraManager.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "ui/hud/hints/UIHint.h"
#include "platform/engine/render/Renderer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <memory>

namespace level {

void InteractableInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("PauseAnimationsWhenGamePaused", PauseAnimationsWhenGamePaused);
}

void InteractableInstaller::InstallBindings() {
    ResolveStates();
    BindController();
    BindHandler<AviabilityHandler>();
    // The mode passed is Multiclick, so an installer that keeps the base hook gets
    // MulticlickOutlineHandler.
    BindOutlineHandler(ETaskManagerMode::Multiclick);
    BindHandler<LightHandler>();
    BindBonusHandler();
    BindInputHandler();
    DeclareSignals();
    ResolveRenderers();
    BindHandler<HighlighterHandler>();
    // Most objects never highlight: they are spared a tick every frame.
    if (HighlighterHandler::NeedsTick(gameObject().GetComponentsInChildren<IState>(true))) {
        BindHandler<HighlighterTick>();
    }
    BindHandler<BoosterEffectHandler>();
    if (PauseAnimationsWhenGamePaused) {
        // A raw pointer is captured, so the scene object must outlive the container's use of this
        // method.
        platform::engine::Transform* root = &gameObject().transform();
        Container()
            .Bind<SkeletonAnimationPauseController, platform::di::IInitializable, platform::di::IDisposable>()
            .FromMethod([root](platform::di::DiContainer& container) {
                return std::make_unique<SkeletonAnimationPauseController>(container.Bus(), *root);
            })
            .AsSingle()
            .NonLazy();
    }
    BindAdditionalInterface();
    BindAdditionalTutorial();
}

// The argument true includes inactive children, so states that are switched off at the start are
// bound as well.
void InteractableInstaller::ResolveStates() { Container().Bind<IState>().FromComponentsInChildren(true); }

void InteractableInstaller::BindController() { BindControllerAs<StateController>(); }

void InteractableInstaller::BindOutlineHandler(ETaskManagerMode mode) {
    if (mode == ETaskManagerMode::Multiclick) {
        BindHandler<MulticlickOutlineHandler>();
    } else {
        BindHandler<OutlineHandler>();
    }
}

// An installer whose object no bonus should reach overrides this with an empty body, as
// HighStrikerInstaller does.
void InteractableInstaller::BindBonusHandler() { BindHandler<InteractableBonusHandler>(); }

void InteractableInstaller::BindInputHandler() { BindInputHandlerAs<InputHandler>(); }

// Declares the signals through which this object's parts talk to each other. A new signal between
// them belongs in this list, so that it is known to the container before anything fires or
// subscribes to it.
void InteractableInstaller::DeclareSignals() {
    auto& c = Container();
    c.DeclareSignal<AviabilityChangedSignal>();
    c.DeclareSignal<LightChangedSignal>();
    c.DeclareSignal<StateChangedSignal>();
    c.DeclareSignal<PathAviabilityChangedSignal>();
    c.DeclareSignal<ResourcesAviabilityChangedSignal>();
    c.DeclareSignal<InteractionFinishedSignal>();
    c.DeclareSignal<AppliedBoosterSignal>();
    c.DeclareSignal<LateCreatedSignal>();
    c.DeclareSignal<AdditionalUpdateSignal>();
    c.DeclareSignal<ProductionBuilding_ProductionFinishedSignal>();
    c.DeclareSignal<ProductionBuilding_PostProductionFinishedSignal>();
}

void InteractableInstaller::ResolveRenderers() {
    auto& root = gameObject();
    // The renderers are gathered when the container runs the method, not when it is bound. For an
    // object with two mesh renderers and one particle system, the animator receives two. Ownership
    // of the animator passes to the container through the unique_ptr.
    Container().Bind<MaterialAnimator>().FromMethod([&root] {
        std::vector<platform::engine::Renderer*> renderers;
        for (auto* renderer : root.GetComponentsInChildren<platform::engine::Renderer>(true)) {
            // A particle system's renderer draws particles, never a highlight.
            if (renderer->gameObject().GetComponent<platform::engine::ParticleSystem>() == nullptr) {
                renderers.push_back(renderer);
            }
        }
        return std::make_unique<MaterialAnimator>(std::move(renderers));
    }).AsSingle();
}

void InteractableInstaller::BindAdditionalInterface() {
    // The component is optional: without one IAdditionalTarget stays unbound here.
    if (auto* target = gameObject().GetComponent<IAdditionalTarget>()) {
        Container().Bind<IAdditionalTarget>().FromInstance(*target).AsSingle();
    }
}

void InteractableInstaller::BindAdditionalTutorial() {
    auto* saveManager = Container().TryResolve<save::ISaveManager>();
    save::ISaveStorage* storage = saveManager != nullptr ? saveManager->GetActiveStorage() : nullptr;
    // The handler is bound only if the active storage holds the key with the value true. A missing
    // save manager, missing storage, absent key or stored false all skip it, and the flag is not
    // read again by this installer.
    if (storage == nullptr || !storage->TryGet<bool>("hint_tutorial_on_level").value_or(false)) return;
    BindHandler<AdditionalTutorialHandler>();
}

}  // namespace level
