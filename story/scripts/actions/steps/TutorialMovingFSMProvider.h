#pragma once
// Points at the level's tutorial flying object: one already registered at
// once, else the first one created after 0.4 s. With
// CheckResourcesAviability the step waits until the player can pay for the
// object or it has a task. A key the level group skips or the language
// lacks finishes the step without a window.

#include "story/scripts/actions/steps/TutorialStepProvider.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SubscriptionToken.h"
namespace app {
class GameManager;
class LocalizationSystem;
}  // namespace app
namespace level {
class IInteractableTarget;
class InteractableManager;
class ResourceManager;
class TaskManager;
struct InteractableCreatedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace story {

class TutorialMovingFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    static platform::engine::SceneObject* TutorialMover(level::IInteractableTarget* interactable);
    void OnCreated(const level::InteractableCreatedSignal& signal);
    void Remember(platform::engine::SceneObject* object, float wait);
    bool Skipped() const;
    bool WaitsForResources(platform::engine::SceneObject& object) const;

    platform::fsm::FsmBool _checkResourcesAviability{true};
    platform::signals::SignalBus* _signalBus = nullptr;
    level::InteractableManager* _interactableManager = nullptr;
    level::ResourceManager* _resourceManager = nullptr;
    level::TaskManager* _taskManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    app::LocalizationSystem* _localizationSystem = nullptr;
    platform::engine::ObjectRef<platform::engine::SceneObject> _object;
    bool _remembered = false;
    float _wait = 0;
    platform::signals::SubscriptionToken _created;
};

}  // namespace story
