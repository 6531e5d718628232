/*
 * Lets a test push steps into a real AIController, run frames and then read what the steps asked
 * of their worker. Each host frame's Tick phase drives the queue, whose steps reach the worker
 * through its facade; the worker logs most commands as text and keeps a few values for steps to
 * read back. Tests steer the rest by setting public fields, such as the game state or the moving
 * flag, between frames. At the end the tick handler must go first, then the queue, then the scene
 * that owns the worker.
 */
#pragma once
// A recording worker for AI steps: a scene component that is both the
// step's IAIFacade and an IWorker, whose three controllers append what they
// are asked to one log; a step queue driven by the host's tick phase.

#include "app/flow/IGameStateSource.h"
#include "app/flow/GameSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/host/FramePhase.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"
#include "tests/support/StubWorker.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ai_test {

using platform::engine::SceneObject;
using platform::engine::Vector2;
using platform::engine::Vector3;

// The three controller interfaces are inherited privately, so outside code reaches them through
// the Get...Controller methods, as a step does. All of them share this one object and hence one
// log, which keeps the order of calls across controllers.
class RecordingWorker : public platform::engine::Behaviour,
                        public level::IAIFacade,
                        public test_support::StubWorker,
                        level::IAIMovementController,
                        level::IAIViewController,
                        level::IAIAnimationController {
public:
    std::vector<std::string> log;
    // Set by MoveTo and cleared by Reset. No movement is simulated, so a test clears it by hand to
    // make the worker arrive.
    bool moving = false;
    bool betweenSubLevel = false;
    // Reported by GetMoveVector only while moving; a standing worker answers with a default
    // vector.
    Vector2 moveVector;
    float interactMultiplier = 1.0f;
    std::string skinName;
    level::EAIAnimationState state = level::EAIAnimationState::Staying;

    void Log(std::string entry) { log.push_back(std::move(entry)); }
    template <class... T>
    static std::string Join(const T&... parts) {
        std::ostringstream out;
        ((out << parts << ' '), ...);
        std::string text = out.str();
        // Each part is followed by a space, so the last one is cut off. At least one part is
        // needed, as pop_back on an empty string is undefined. Flags print as digits:
        // Join("Visible", true) gives "Visible 1".
        text.pop_back();
        return text;
    }

    // IAIFacade
    level::IAIMovementController& GetMovementController() override { return *this; }
    level::IAIViewController& GetViewController() override { return *this; }
    level::IAIAnimationController& GetAnimationController() override { return *this; }
    // Off by default: the timed steps then subscribe themselves.
    std::shared_ptr<level::TimedWorkSpeedRelay> speedRelay;
    std::shared_ptr<level::TimedWorkSpeedRelay> GetTimedWorkSpeedRelay() override { return speedRelay; }

    // Movement
    void Reset() override {
        moving = false;
        Log("Reset");
    }
    void MoveTo(SceneObject& target, bool inclusive) override {
        moving = true;
        // A move to an object is logged by its name and a move to a point by its x and y, so a
        // test can tell the two overloads apart.
        Log(Join("MoveTo", target.name(), inclusive));
    }
    void MoveTo(const Vector3& target, bool inclusive) override {
        moving = true;
        Log(Join("MoveTo", target.x, target.y, inclusive));
    }
    bool IsMoving() const override { return moving; }
    level::WayPoint* GetLatestWayPoint() const override { return nullptr; }
    level::WayPoint* GetPreviousWayPoint() const override { return nullptr; }
    Vector2 GetMoveVector() const override { return moving ? moveVector : Vector2(); }
    // Not logged. The controller's pause rule depends on this flag, and tests may also set the
    // field directly.
    void SetBetweenSubLevel(bool value) override { betweenSubLevel = value; }
    bool IsBetweenSubLevel() const override { return betweenSubLevel; }

    // View
    void SetVisibility(bool flag) override { Log(Join("Visible", flag)); }
    void SetDirection(level::eDirection direction) override { Log(Join("Face", static_cast<int>(direction))); }
    Vector3 GetPosition() const override { return transform().position(); }
    void ShowTeleportationEffect() override { Log("TeleportEffect"); }
    void ShowBoosterEffect(const Vector3& position) override { Log(Join("Boost", position.x, position.y)); }
    void SetSkin(const level::SkeletonSkin&) override { Log("Skin"); }

    // Animation
    void SetInteractAnimation(float interactAnimation) override { Log(Join("Interact", interactAnimation)); }
    void SetDirection(float x, float y) override { Log(Join("Direction", x, y)); }
    void SetState(level::EAIAnimationState animationState, bool force) override {
        // Kept as well as logged, so GetState answers with the latest state whether or not it was
        // forced.
        state = animationState;
        Log(Join("State", static_cast<int>(animationState), force));
    }
    void SetMoveType(float moveType) override { Log(Join("MoveType", moveType)); }
    void SetIgnorePause(bool) override {}
    level::EAIAnimationState GetState() const override { return state; }

    // IWorker: only what steps read; the rest answers neutrally.
    level::EWorkerState GetWorkerState() const override { return {}; }
    SceneObject& GetGameObject() const override { return gameObject(); }
    std::string GetSkinName() const override { return skinName; }
    float GetInteractMultiplier() const override { return interactMultiplier; }
};

// A game state that a test can change between frames; the queue was given this same object and
// sees the new value.
class FixedGameState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Gameplay;
};

class AIFixture : public test_support::HostFixture {
protected:
    // pause takes the bus in its constructor, so bus has to stay declared before it.
    AIFixture() : pause(bus) {
        bus.DeclareSignal<app::GamePauseChangedSignal>();
        SceneObject& object = SceneObject::Create("worker");
        // The scene object owns the component, so this pointer is valid until the host tears the
        // scene down.
        worker = &object.AddComponent<RecordingWorker>();
        controller = std::make_unique<level::AIController>(*worker, gameState, pause);
        // The handler uses controller without a null check, so it must be unregistered before the
        // controller is released.
        tick = host().AddPhaseHandler(platform::engine::FramePhase::Tick, [this] { controller->Tick(); });
    }
    // The queue's steps are freed while the test's own members (a journal of calls) still live.
    void TearDown() override {
        // Ends the per-frame calls before the next line frees the queue they use. The base
        // teardown comes last, so the worker still exists while the steps are freed.
        tick.Reset();
        controller.reset();
        HostFixture::TearDown();
    }

    platform::signals::SignalBus bus;
    app::GamePauseManager pause;
    FixedGameState gameState;
    RecordingWorker* worker = nullptr;
    std::unique_ptr<level::AIController> controller;
    platform::engine::PhaseHandlerToken tick;
};

}  // namespace ai_test
