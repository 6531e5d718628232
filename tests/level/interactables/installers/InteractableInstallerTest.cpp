// What an interactable's sub-container holds after its installer ran: the
// state order, the per-object signals, the highlighted renderers, the
// optional bindings, and what the variants change.

#include "level/interactables/installers/CustomPipelineInstaller.h"
#include "level/interactables/installers/DroppableHiddenInstaller.h"
#include "level/interactables/installers/RuneStonesInstaller.h"
#include "level/interactables/installers/ToothyPlantInstaller.h"
#include "level/interactables/handlers/outline/DroppableOutlineHandler.h"
#include "level/interactables/handlers/outline/DroppableProducingOutlineHandler.h"
#include "level/interactables/handlers/outline/MulticlickOutlineHandler.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "level/interactables/providers/IAdditionalTarget.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/interactables/view/SkeletonAnimationPauseController.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/waiting/AIWaitPlayingAnimationTask.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"

#include <gtest/gtest.h>

namespace handlers_test {
namespace {

class InteractableInstallerTest : public HandlersFixture {
protected:
    void Start() {
        Line(5);
        BuildHandlersLevel();
    }
    static void Flashing(SceneObject& object) {
        auto& renderer = object.AddComponent<platform::engine::SpriteRenderer>();
        auto material = std::make_shared<platform::engine::Material>("Sprites/Interactable");
        material->SetFloat("_Flash", 0);
        renderer.SetSharedMaterial(material);
    }
};

TEST_F(InteractableInstallerTest, StatesOnInactiveChildrenAreIndexedAndTheObjectSignalsAreItsOwn) {
    Start();
    auto& c = MakeInteractable<level::StateController>(
        "Well", {4, 0, 0}, {State<ProbeState>(), State<ProbeState>([](ProbeState& s) {
                                s.gameObject().SetActive(false);
                            }),
                            State<ProbeState>()});
    ASSERT_EQ(c.GetStatesCount(), 3);
    EXPECT_EQ(c.States[1]->GetGameObject()->name(), "Well_state1");

    std::vector<std::string> declared;
    for (const auto& line : ContainerOf(c).Bus().SubscriberCounts()) {
        std::string name(line.TypeName);
        declared.push_back(name.substr(name.rfind(':') + 1));
    }
    EXPECT_EQ(declared, (std::vector<std::string>{
                            "AviabilityChangedSignal", "LightChangedSignal", "StateChangedSignal",
                            "PathAviabilityChangedSignal", "ResourcesAviabilityChangedSignal",
                            "InteractionFinishedSignal", "AppliedBoosterSignal", "LateCreatedSignal",
                            "AdditionalUpdateSignal", "ProductionBuilding_ProductionFinishedSignal",
                            "ProductionBuilding_PostProductionFinishedSignal"}));
    // A per-object signal stays on the object's bus.
    int levelHeard = 0;
    auto& other = MakeInteractable<level::StateController>("Other", {3, 0, 0}, {State<ProbeState>()});
    auto token = other.GetSignalBus().Subscribe<level::StateChangedSignal>([&] { ++levelHeard; });
    c.SetState(2);
    EXPECT_EQ(levelHeard, 0);
}

TEST_F(InteractableInstallerTest, ParticleRenderersAreNeverHighlightedAndOptionalPartsMayBeMissing) {
    Start();
    auto& c = MakeInteractable<level::StateController>(
        "Torch", {4, 0, 0}, {State<ProbeState>([](ProbeState& s) { Flashing(s.gameObject()); })},
        [](level::StateController&, SceneObject& root) {
            Flashing(root);
            auto& sparks = SceneObject::Create("Sparks");
            sparks.transform().SetParent(&root.transform());
            sparks.AddComponent<platform::engine::ParticleSystem>();
            Flashing(sparks);
        });
    auto& container = ContainerOf(c);
    EXPECT_EQ(container.Resolve<level::MaterialAnimator>().AnimatedRendererCount(), 2u);
    EXPECT_EQ(container.TryResolve<level::IAdditionalTarget>(), nullptr);
    EXPECT_NE(container.TryResolve<level::SkeletonAnimationPauseController>(), nullptr);
    EXPECT_NE(container.TryResolve<level::MulticlickOutlineHandler>(), nullptr);
}

TEST_F(InteractableInstallerTest, VariantsChangeOnlyTheirOwnSteps) {
    Start();
    auto& plain = MakeInteractable<level::StateController>("Plain", {4, 0, 0}, {State<ProbeState>()});
    auto& pipeline = Compose<level::CustomPipelineInstaller, level::StateController>("Pipe", {4, 0, 0},
                                                                                      {State<ProbeState>()});
    auto& stones = Compose<level::RuneStonesInstaller, level::StateController>("Stones", {4, 0, 0},
                                                                                {State<ProbeState>()});
    auto& plant = Compose<level::ToothyPlantInstaller, level::StateController>("Plant", {4, 0, 0},
                                                                                {State<ProbeState>()});
    auto& hidden = Compose<level::DroppableHiddenInstaller, level::DroppableStateController>("Pool", {4, 0, 0},
                                                                                             {State<ProbeState>()});
    EXPECT_EQ(ContainerOf(plain).TryResolve<level::AIMoveToObjectTask::Factory>(), nullptr);
    EXPECT_NE(ContainerOf(pipeline).TryResolve<level::AIMoveToObjectTask::Factory>(), nullptr);
    EXPECT_NE(ContainerOf(pipeline).TryResolve<level::AIWaitPlayingAnimationTask::Factory>(), nullptr);
    for (level::StateController* c : {&stones, &plant}) {
        EXPECT_EQ(ContainerOf(*c).TryResolve<level::SkeletonAnimationPauseController>(), nullptr);
    }
    auto& pool = ContainerOf(hidden);
    EXPECT_NE(pool.TryResolve<level::DroppableOutlineHandler>(), nullptr);
    EXPECT_EQ(pool.TryResolve<level::DroppableProducingOutlineHandler>(), nullptr);
    EXPECT_EQ(pool.TryResolve<level::MulticlickOutlineHandler>(), nullptr);
    EXPECT_NE(pool.TryResolve<level::IDroppableTarget>(), nullptr);
}

}  // namespace
}  // namespace handlers_test
