#pragma once
// The handlers level plus what the effect and hint handlers use: the
// booster aura, the applied pre-level boosters, the hint bubbles. The
// standard installer binds the effect handlers; the hint handlers are added
// by installers of their own.

#include "fx/effects/aura/FXBoosterAuraInstaller.h"
#include "fx/effects/aura/FXBoosterAuraManager.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "level/interactables/handlers/effects/BoosterEffectHandler.h"
#include "level/interactables/handlers/effects/HighlighterHandler.h"
#include "level/interactables/handlers/effects/LightHandler.h"
#include "level/interactables/handlers/hints/AdditionalTutorialHandler.h"
#include "level/interactables/handlers/hints/NeedWaterHintHandler.h"
#include "level/interactables/installers/InteractableInstaller.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"
#include "ui/hud/hints/UIHintManager.h"
#include "ui/hud/hints/UIHint.h"

namespace handlers_test {

// A hint-tutorial level's composition (this level has no save manager, so
// the standard installer leaves the tutorial handler out).
class TutorialInstaller : public level::InteractableInstaller {
public:
    void InstallBindings() override {
        InteractableInstaller::InstallBindings();
        BindHandler<level::AdditionalTutorialHandler>();
    }
};

// A hidden drop target's need-water hint.
class NeedWaterInstaller : public level::InteractableInstaller {
public:
    void InstallBindings() override {
        InteractableInstaller::InstallBindings();
        BindHandler<level::NeedWaterHintHandler>();
    }
};

class ComposedHandlersFixture : public HandlersFixture {
protected:
    // `more` adds bindings before the container is built.
    void BuildComposedLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        levelInstaller = std::make_unique<HandlersLevelInstaller>(input);
        BuildLevel([this, more](platform::di::DiContainer& c) {
            c.Install(*levelInstaller);
            if (more) more(c);
            c.Install<fx::FXPlayerInstaller>(std::vector<platform::engine::Template>{}, nullptr);
            c.Install<fx::FXBoosterAuraInstaller>(platform::engine::Template::Load("fx/FXBoosterAura"));
            c.Bind<meta::BoosterSceneHandler>().FromInstance(boosters);
            c.BindMemoryPool<ui::UIHint::Pool>().FromNewComponentOnNewGameObject();
            c.BindInterfacesAndSelfTo<ui::UIHintManager>().AsSingle();
        });
    }

    static std::shared_ptr<level::Task> TaskFor(level::ITaskTarget& target) {
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }

    ui::UIHint::Pool& HintPool() { return scene->Resolve<ui::UIHint::Pool>(); }
    ui::UIHintManager& HintManager() { return scene->Resolve<ui::UIHintManager>(); }
    fx::FXBoosterAuraManager& Auras() { return scene->Resolve<fx::FXBoosterAuraManager>(); }

    meta::BoosterSceneHandler boosters;
};

}  // namespace handlers_test
