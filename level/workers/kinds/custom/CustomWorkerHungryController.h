#pragma once
// The hungry custom worker's controller: the plain worker's task pipeline
// with its own home rules (a custom home point, written by its building,
// before the building itself). Half a second after it is made it walks home
// (fed first when it needs no feeding), advances its goal target on arrival
// and clears it; it never becomes hungry.

#include "level/workers/kinds/IHungryProvider.h"
#include "level/workers/worker/WorkerController.h"
#include "platform/engine/objects/ObjectRef.h"

namespace level {

class CustomWorkerHungryController : public WorkerController {
public:
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, AIController&,
                                        WorkerTaskFactories, ResourceManager*, save::ISaveManager*,
                                        platform::signals::SignalBus&, TaskManager*, WorkerFacade&, WorkerModel&,
                                        platform::di::Id<"HideOnExit", bool>, platform::di::Id<"GoHomeTimeout", float>,
                                        IHungryProvider&, platform::di::Id<"NeedFeed", bool>>;
    CustomWorkerHungryController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                                 AIController& aiController, WorkerTaskFactories factories,
                                 ResourceManager* resourceManager, save::ISaveManager* saveManager,
                                 platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                                 WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout,
                                 IHungryProvider& hungryProvider, bool needFeed);

    void Initialize() override;
    void GoHomeTask(float delay) override;

    // The custom home point; empty: the building's object and stand.
    platform::engine::ObjectRef<platform::engine::SceneObject> CustomHomePosition;

protected:
    platform::engine::Vector3 GetHomePosition() const override;
    platform::engine::SceneObject* GetHomeGameObject() const override;
    platform::engine::Vector3 GetWorkerPosition() override;
    void CustomMovementAITask(Task& task) override;

private:
    IHungryProvider& _hungryProvider;
    bool _needFeed;
};

}  // namespace level
