/*
 * Builds a small playable level in memory and drives it through the game states up to play. The
 * constructor makes the waypoint grid and default settings, Place() attaches inactive objects to
 * waypoints, and Build() fills the container, injects those objects and fires the state changes.
 * What a test changes on the public fields must be set before Build(), since that is where they
 * are bound. Afterwards ChangeState() moves the level on, and the accessors resolve the live
 * strike and rockets from the container.
 */
#pragma once
// A level for the fireworks strike, built by hand: a grid of waypoints, map
// objects from templates placed on waypoints before the walk graph is made
// (so its weight table counts them, as a level document's attachments
// would), the task system, a home of Worker workers, the rockets' stand-in,
// a test bonus manager, and the strike installed by the level's booster
// installer. The suite and the bench (bench/BonusBench.cpp) both build it.
//
// Use: construct, Place() objects, Build(), then step the host.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputManager.h"
#include "app/input/InputSignals.h"
#include "fx/CancelTaskSignal.h"
#include "fx/effects/rockets/FXFireworkRocketManager.h"
#include "fx/effects/rockets/FXFireworkRocketSignals.h"
#include "tests/support/MapEffects.h"
#include "tests/support/ResourceEffectsRig.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/decoration/depth/AlignManagerInstaller.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/InteractableComponents.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/manager/TaskManagerInstaller.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/workers/worker/WorkerComponents.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/boosters/BoosterSceneHandlerInstaller.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/economy/fireworks/FireworksStrikeHandler.h"
#include "meta/economy/fireworks/FireworksStrikeSettings.h"
#include "meta/economy/fireworks/TapResourceTypeSpritePair.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/workers/worker/WorkerLevelBindings.h"
#include "tests/support/FakeBonusManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace meta_test {

// Good for one Build(): the container and the placed objects are set up once and not reset. The
// fields bound by reference have to live as long as the container, which the order of the members
// takes care of.
class StrikeLevel {
public:
    // Holds the current game state as a plain public field. ChangeState() writes it, and code that
    // gets the interface from the container reads it.
    class State final : public app::IGameStateSource {
    public:
        save::GameState GetCurrentState() const override { return state; }
        save::GameState state = save::GameState::LevelLoading;
    };
    // An idle pointer: it rests at the origin, is never down and never over the UI, while every
    // object is allowed. No input can disturb a test, and filters set by the level are dropped.
    class Input final : public app::IInputManager {
    public:
        platform::engine::Vector3 GetPointerPosition() const override { return {}; }
        bool IsPointerDown() const override { return false; }
        bool IsObjectAllowed(const platform::engine::SceneObject*) const override { return true; }
        bool IsPointerOverUI() const override { return false; }
        void SetFilters(std::vector<app::MapObjectRef>) override {}
    };

    // An obstacle: wants `cost` food, struck through to a second state.
    static std::string Obstacle(const std::string& name, int cost = 3) {
        // The name goes into the JSON unescaped, so it must not contain quotes or backslashes.
        // Only "Blocking" is marked CanBeRocketTarget; once struck through to "Cleared" the object
        // carries no such mark. It has a cost and no "Give", which sets it apart from a giver.
        return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "ObjectContext"},
            {"type": "InteractableInstaller"}, {"type": "ForwardStateController"}], "children": [
            {"name": "Blocking", "components": [{"type": "BaseState", "CanBeRocketTarget": true, "BalanceSettings": {
              "Cost": [{"ResourceType": 0, "ResourceCount": )" +
               std::to_string(cost) + R"(}], "InteractionTime": 1, "WorkerCount": 1}}]},
            {"name": "Cleared", "components": [{"type": "BaseState"}]}]}]})";
    }
    // A map object that consumes nothing and gives `count` of `resource`.
    static std::string Giver(const std::string& name, int resource = 2, int count = 2) {
        // The same two-state shape as an obstacle, but with "Give" in place of "Cost". The default
        // arguments make a giver of 2 bone. As with the obstacle, the mark is on the first state
        // alone, so a giver can be struck once.
        return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "ObjectContext"},
            {"type": "InteractableInstaller"}, {"type": "ForwardStateController"}], "children": [
            {"name": "Giving", "components": [{"type": "BaseState", "CanBeRocketTarget": true, "BalanceSettings": {
              "Give": [{"ResourceType": )" +
               std::to_string(resource) + R"(, "ResourceCount": )" + std::to_string(count) + R"(}],
              "InteractionTime": 1, "WorkerCount": 1}}]},
            {"name": "Given", "components": [{"type": "BaseState"}]}]}]})";
    }
    static std::string Home() {
        // A single state, so there is nothing to be struck through to. It is marked
        // CanBeRocketTarget all the same, so when tests find the home left out, that is the
        // strike's own choice and not a missing mark.
        return R"({"objects": [{"name": "Home", "components": [{"type": "ObjectContext"},
            {"type": "InteractableInstaller"}, {"type": "WorkerBuilding"}],
            "children": [{"name": "Built", "components": [{"type": "BaseState", "CanBeRocketTarget": true}]}]}]})";
    }
    static platform::engine::Template TapResource() {
        // Parsed anew on each call. The strike gets it through the booster installer and makes one
        // object from it per landing that drops something to tap.
        return platform::engine::Template::Parse(R"({"objects": [{"name": "TapResource",
            "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"}, {"type": "ResourceTap"}],
            "children": [{"name": "tap_state", "components": [{"type": "ResourceTapState"}]}]}]})",
                                                 "fireworks tap resource");
    }

    StrikeLevel(platform::engine::Host& host, int width, int height) : _width(width) {
        // Each registration is guarded by one of its component names, because a host may already
        // have these components, for instance from an earlier level, and they are registered only
        // when absent. This has to come before the first waypoint and template are made.
        if (!host.Components().Contains("ObjectContext")) platform::di::RegisterContextComponents(host.Components());
        if (!host.Components().Contains("WorkerInstaller")) level::RegisterWorkerComponents(host.Components());
        if (!host.Components().Contains("ForwardStateController")) {
            level::RegisterInteractableComponents(host.Components());
        }
        auto& root = platform::engine::SceneObject::Create("Paths");
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The number in the name is the same row-by-row index that Point() returns and
                // that points uses: in a grid 4 wide, x 1 and y 1 give "wp5".
                auto& object = platform::engine::SceneObject::Create("wp" + std::to_string(y * width + x));
                object.SetParent(&root);
                object.transform().SetPosition(platform::engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0));
                points.push_back(&object.AddComponent<level::WayPoint>());
            }
        }
        // A second pass, since a link needs both ends to exist. Each point links only to its right
        // and next-row neighbour, and Link() works both ways, so each edge is made once. In a grid
        // 3 wide and 2 high, point 1 links here to 2 and 4, and point 0 has linked to it already.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int i = y * width + x;
                if (x + 1 < width) Link(i, i + 1);
                if (y + 1 < height) Link(i, i + width);
            }
        }
        // Two units in stock, so a test can see one being taken and tell a refund, back to 2, from
        // no spend at all.
        bonus.PlayerSettings = {2, core::BonusType::FireworksStrikeBonus, meta::BonusState::Disable};
        strike.RocketTargets = 3;
        strike.ResourcesAfterBlockCleaning = 4;
        strike.ResourceGrabTimeout = 3;
        // Bounds of the random pause between two launches. Both exceed a 0.125 s frame, which
        // helps tests tell the landings apart.
        strike.RocketTimeoutFrom = 0.2f;
        strike.RocketTimeoutTo = 0.4f;
        strike.CameraShakeTime = 0.3f;
        // Exactly four frames of 0.125 s, and both values are exact in binary, so tests can name
        // the frame of each aim without rounding trouble.
        strike.AimTimeout = 0.5f;
        // A copy, made after all the values are set. Later changes to strike do not reach booster,
        // so a test adjusts each one separately.
        booster = strike;
        icons = {{level::EResourceType::Bone, "tap_bone"}, {level::EResourceType::Food, "tap_food"}};
    }

    // Row-by-row index: in a grid 4 wide, x 1 and y 2 give 9. Nothing is checked, and an x beyond
    // the width would land in the next row.
    int Point(int x, int y) const { return y * _width + x; }

    // Made inactive and attached to the waypoint; injected by Build().
    platform::engine::SceneObject& Place(const std::string& document, int point) {
        auto prefab = platform::engine::Template::Parse(document, "strike level object");
        // Created inactive because the container its components depend on is not filled yet;
        // Build() activates it later.
        auto& object = platform::engine::Object::Instantiate(prefab, nullptr, points[point]->transform().position(),
                                                             platform::engine::Activation::Inactive);
        // Gives the instance the plain template name, so tests can find and compare objects by the
        // name they passed in.
        object.SetName(prefab.name());
        points[point]->AddGameObjectLink(&object);
        // Build() walks this list once. An object placed after it would be neither activated nor
        // injected.
        _placed.push_back(&object);
        return object;
    }

    // The order matters: signals and services first, then the caller's extra bindings, then the
    // booster installer, then the container itself, and only then the placed objects and the state
    // changes.
    void Build(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        auto& c = container;
        tests::BindWorkerLevel(c, points, state, input, {.declareTaskStatus = false});
        // Signals are declared before the installers and before any subscription or firing in the
        // level.
        c.DeclareSignal<app::InputDownSignal>();
        c.DeclareSignal<app::InputOverSignal>();
        c.DeclareSignal<app::InputUpSignal>();
        c.DeclareSignal<app::InputToggleSignal>();
        c.DeclareSignal<app::WorkerDragedSignal>();
        c.DeclareSignal<app::WorkerDropedSignal>();
        c.DeclareSignal<level::InteractableCreatedSignal>();
        c.DeclareSignal<level::InteractableDestroyedSignal>();
        c.DeclareSignal<level::InteractableDeattachedSignal>();
        c.DeclareSignal<level::StateChangedGlobalSignal>();
        c.DeclareSignal<level::InteractionFinishedGlobalSignal>();
        c.DeclareSignal<level::BaseBuildingUpgrade>();
        c.DeclareSignal<level::FrozenStateChangedSignal>();
        c.DeclareSignal<fx::OutlineUpdatedSignal>();
        c.DeclareSignal<fx::CancelTaskSignal>();
        c.DeclareSignal<meta::BoostersStartAppliedSignal>();
        c.DeclareSignal<meta::BoostersStopAppliedSignal>();
        c.DeclareSignal<meta::StartBonusSignal>();
        c.DeclareSignal<meta::ResumeBonusSignal>();
        c.DeclareSignal<meta::StopBonusSignal>();
        c.DeclareSignal<meta::CancelBonusSignal>();
        c.DeclareSignal<meta::UpdateBonusSignal>();
        c.DeclareSignal<meta::BonusAppliedSignal>();
        c.DeclareSignal<meta::BonusSpentSignal>();
        c.DeclareSignal<meta::BonusStateChangedSignal>();
        c.DeclareSignal<meta::BonusCountChangedSignal>();
        c.DeclareSignal<meta::BonusAcquireSignal>();
        c.DeclareSignal<meta::AchievementEventSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.DeclareSignal<level::SubLevelChangedSignal>();
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        c.Install<level::CancelManagerInstaller>();
        c.Install(tasks);
        test_support::InstallMapEffects(c);
        c.Install<level::AlignManagerInstaller>();
        resourceEffects.Install(c);
        // With no records given, the strike's own bonus is the only one. A test that fills bonuses
        // replaces that default, so it must list the strike too if it needs it.
        test_support::InstallFakeBonusManager(c, test_support::FakeBonusRecords{bonuses.empty() ? std::vector<meta::BonusSettings>{bonus} : bonuses});
        // Both settings have the same type, so the ids are what keeps the bonus's apart from the
        // booster's.
        c.Bind<meta::FireworksStrikeSettings>().WithId("FireworksBonusSettings").FromInstance(strike);
        c.Bind<meta::FireworksStrikeSettings>().WithId("FireworksBoosterSettings").FromInstance(booster);
        c.Bind<std::vector<meta::TapResourceTypeSpritePair>>().WithId("TapResourceSettings").FromInstance(icons);
        c.Bind<std::vector<meta::BoosterSceneHandler::Settings>>().WithId("BoostersSettings").FromInstance(
            std::vector<meta::BoosterSceneHandler::Settings>{});
        // Runs while the container can still take bindings and ahead of the booster installer, so
        // additions such as an effect player are there when it is built. An empty function is
        // skipped.
        if (more) more(c);
        // The two event templates come as a pair or not at all, so a level cannot pass one without
        // the other.
        if (eventItemTemplates) {
            c.Install<meta::BoosterSceneHandlerInstaller>(TapResource(), eventItemTemplates->first,
                                                          eventItemTemplates->second);
        } else {
            c.Install<meta::BoosterSceneHandlerInstaller>(TapResource());
        }
        c.Build();
        // Injection resolves services, so it has to wait for the container's own Build(). Objects
        // are handled in the order they were placed, each one activated before it is injected.
        for (platform::engine::SceneObject* object : _placed) {
            object->SetActive(true);
            c.InjectGameObject(*object);
        }
        // Passes through the same steps one by one instead of jumping to play, so listeners get
        // each change with its old state, the first being LevelLoading. It comes last so that the
        // placed objects are already injected when the level starts.
        ChangeState(save::GameState::BoosterApplying);
        ChangeState(save::GameState::PreGameplay);
        ChangeState(save::GameState::Gameplay);
    }

    void ChangeState(save::GameState next) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        // The old state is saved before the field is overwritten, and the field is overwritten
        // before the signal is fired. A handler that asks the state source while handling the
        // signal thus gets the same new state as the signal carries.
        signal->OldGameState = state.state;
        signal->NewGameState = next;
        state.state = next;
        container.Bus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    // Usable only after Build(), as with Rockets(), because the binding does not exist before it.
    meta::FireworksStrikeHandler& Strike() { return container.Resolve<meta::FireworksStrikeHandler>(); }
    fx::FXFireworkRocketManager& Rockets() { return container.Resolve<fx::FXFireworkRocketManager>(); }
    level::StateController& Controller(platform::engine::SceneObject& object) {
        // The object must have a state controller: the result of GetComponent is dereferenced
        // without a check.
        return *object.GetComponent<level::StateController>();
    }

    State state;
    test_support::ResourceEffectsRig resourceEffects;
    Input input;
    // Row by row, indexed by Point(). The waypoints belong to their scene objects; these are plain
    // pointers.
    std::vector<level::WayPoint*> points;
    meta::BonusSettings bonus;
    // The test bonus manager's records; empty: the strike's alone.
    std::vector<meta::BonusSettings> bonuses;
    meta::FireworksStrikeSettings strike;
    meta::FireworksStrikeSettings booster;
    std::vector<meta::TapResourceTypeSpritePair> icons;
    // The live events' item and evidence templates, when the level has them.
    std::optional<std::pair<platform::engine::Template, platform::engine::Template>> eventItemTemplates;
    level::TaskManagerInstaller tasks{level::TaskManagerInstallerSettings{1.0f}};
    // Declared after the state, input, effects and tasks it was given, so it is destroyed before
    // them and nothing it holds outlives what it refers to.
    platform::di::DiContainer container;

private:
    void Link(int a, int b) {
        // Entered on both sides, because each waypoint knows only its own list and a one-sided
        // entry would make the way passable in one direction only.
        points[a]->ConnectedWayPoints.emplace_back(points[b]);
        points[b]->ConnectedWayPoints.emplace_back(points[a]);
    }

    int _width;
    // Plain pointers in placing order, not ownership; the list serves only the activation and
    // injection in Build().
    std::vector<platform::engine::SceneObject*> _placed;
};

}  // namespace meta_test
