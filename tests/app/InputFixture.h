/*
 * Drives the input code from touches to signals and keeps the result as text. A test calls Build,
 * places targets at world positions, then queues touches at the screen points of such positions
 * and steps the host; the signals fired on the container's bus end up in the log. Build has to
 * come first, because the bus and the camera used for the conversion both come from the container.
 * The game state is shared between the fixture and the container, and ChangeState updates it and
 * announces the change.
 */
#pragma once
// A host with the cameras and the input installer, a settable game state, map
// objects with colliders and input providers, and a recorder of every input
// signal as "Name:object" ("none" for no object; taps add ":priority").

#include "app/cameras/CameraComponents.h"
#include "app/cameras/CameraManagerInstaller.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputProvider.h"
#include "app/input/InputManagerInstaller.h"
#include "app/input/InputSignals.h"
#include "app/cameras/MainCamera.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/workers/worker/IWorker.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "tests/support/StubWorker.h"

#include <memory>
#include <string>
#include <vector>

namespace app_test {

class FixedGameState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    // Starts in Gameplay. Assigning it directly changes the answer without a signal; ChangeState
    // does both.
    save::GameState state = save::GameState::Gameplay;
};

// A building (Simple), a droppable target or a worker on the map.
class MapTarget : public platform::engine::Behaviour, public app::IInputProvider {
public:
    explicit MapTarget(app::EInputType type = app::EInputType::Simple) : _type(type) {}
    platform::engine::SceneObject& GetGameObject() override { return gameObject(); }
    app::EInputType GetInputType() const override { return _type; }

private:
    app::EInputType _type;
};

// A free worker that records where it is sent; the rest of IWorker answers neutrally.
class WorkerTarget : public MapTarget, public test_support::StubWorker {
public:
    WorkerTarget() : MapTarget(app::EInputType::Worker) {}
    // Both bases declare a GetGameObject, one const and one not. Overriding the two here makes
    // them return the same object and keeps calls on this class from being ambiguous.
    platform::engine::SceneObject& GetGameObject() override { return gameObject(); }
    platform::engine::SceneObject& GetGameObject() const override { return gameObject(); }
    void GoToSpawnPoint(const platform::engine::Vector3& point) override { sentTo.push_back(point); }
    // One entry for each order, oldest first.
    std::vector<platform::engine::Vector3> sentTo;
};

class DroppableTarget : public MapTarget, public level::IDroppableTarget {
public:
    DroppableTarget() : MapTarget(app::EInputType::Droppable) {}
    bool IsDroppableState() const override { return droppable; }
    // Clearing this makes the target refuse a drop while its input type stays Droppable, so the
    // two conditions can be tested apart.
    bool droppable = true;
};

class InputFixture : public test_support::HostFixture {
protected:
    InputFixture() {
        platform::ui::RegisterComponents(host().Components());
        app::RegisterCameraComponents(host().Components());
    }
    // The subscriptions go first, while the bus they belong to still exists, and then the
    // container is disposed, before the base class takes down the host. The container is null if a
    // test never called Build.
    ~InputFixture() override {
        tokens.clear();
        if (container) container->Dispose();
    }

    // A test can pass another installer, provided it can be constructed from the same settings.
    // Bindings must all be made before the container is built, so ExtraBindings runs last among
    // them. Recording starts after the first frame, which keeps signals from that frame out of the
    // log.
    template <class TInstaller = app::InputManagerInstaller>
    void Build(app::InputManagerSettings settings = {}) {
        container = std::make_unique<platform::di::DiContainer>();
        container->DeclareSignal<app::GameStateChangedSignalPtr>();
        container->Bind<app::IGameStateSource>().FromInstance(gameState);
        container->Install<app::CameraManagerInstaller>();
        container->Install<TInstaller>(settings);
        ExtraBindings(*container);
        container->Build();
        Step();  // the cameras fit the screen in their first frame
        Record();
    }

    // Called from Build, so a derived fixture can add bindings without repeating the set-up.
    virtual void ExtraBindings(platform::di::DiContainer&) {}

    platform::signals::SignalBus& bus() { return container->Bus(); }

    static std::string NameOf(const app::MapObjectRef& ref) {
        return ref.Get() == nullptr ? "none" : ref.Get()->name();
    }

    // Subscribes once for each signal type and keeps the tokens until the destructor clears them.
    // Calling it again on the same bus would log each signal twice. A priority press on an object
    // called "House" reads "Down:House:priority".
    void Record() {
        using namespace app;
        tokens.push_back(bus().Subscribe<InputPreDownSignal>(
            [this](const InputPreDownSignal& s) { log.push_back("PreDown:" + NameOf(s.GameObject)); }));
        tokens.push_back(bus().Subscribe<InputDownSignal>([this](const InputDownSignal& s) {
            log.push_back("Down:" + NameOf(s.GameObject) + (s.IsPriority ? ":priority" : ""));
        }));
        tokens.push_back(bus().Subscribe<InputPreUpSignal>(
            [this](const InputPreUpSignal& s) { log.push_back("PreUp:" + NameOf(s.GameObject)); }));
        tokens.push_back(bus().Subscribe<InputUpSignal>(
            [this](const InputUpSignal& s) { log.push_back("Up:" + NameOf(s.GameObject)); }));
        tokens.push_back(bus().Subscribe<InputOverSignal>(
            [this](const InputOverSignal& s) { log.push_back("Over:" + NameOf(s.GameObject)); }));
        tokens.push_back(bus().Subscribe<InputOutSignal>(
            [this](const InputOutSignal& s) { log.push_back("Out:" + NameOf(s.GameObject)); }));
        tokens.push_back(bus().Subscribe<InputPreMovedSignal>(
            [this](const InputPreMovedSignal& s) { log.push_back("PreMoved:" + NameOf(s.GameObject)); }));
        tokens.push_back(bus().Subscribe<InputMovedSignal>(
            [this](const InputMovedSignal& s) { log.push_back("Moved:" + NameOf(s.GameObject)); }));
    }

    // A 1 x 1 box at (x, y) with an input provider of type T.
    template <class T = MapTarget>
    T& Place(const std::string& name, float x, float y, float size = 1.0f) {
        platform::engine::SceneObject& object = platform::engine::SceneObject::Create(name);
        object.transform().SetPosition(platform::engine::Vector3(x, y, 0.0f));
        object.AddComponent<platform::engine::BoxCollider2D>().SetSize(platform::engine::Vector2(size, size));
        return object.AddComponent<T>();
    }

    // Lets touches use the same world coordinates as Place. The result depends on the camera at
    // the time of the call, so a point converted before the camera moves no longer matches
    // afterwards.
    platform::engine::Vector2 ScreenOf(float x, float y) {
        const platform::engine::Camera* camera = container->Resolve<app::MainCamera>().GetView();
        const platform::engine::Vector3 s = camera->WorldToScreenPoint(platform::engine::Vector3(x, y, 0.0f));
        return platform::engine::Vector2(s.x, s.y);
    }

    // Only queues the touch; nothing reacts until the next step. Several calls before one step put
    // several fingers into the same frame, which Frame cannot do.
    void Touch(int finger, platform::engine::TouchPhase phase, float x, float y) {
        host().Input().QueueTouch(platform::engine::Touch{finger, phase, ScreenOf(x, y), {}});
    }

    // Queues one touch and steps one frame.
    void Frame(int finger, platform::engine::TouchPhase phase, float x, float y) {
        Touch(finger, phase, x, y);
        Step();
    }

    // The state is set before the signal is fired, so a subscriber that asks the state source
    // while handling it already sees the new state. The signal takes the new state first and the
    // old one second, the reverse of this method's parameters.
    void ChangeState(save::GameState from, save::GameState to) {
        gameState.state = to;
        bus().Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, from}));
    }

    // Declared before the container that refers to it, so it is destroyed after it.
    FixedGameState gameState;
    std::unique_ptr<platform::di::DiContainer> container;
    std::vector<platform::signals::SubscriptionToken> tokens;
    std::vector<std::string> log;
};

}  // namespace app_test
