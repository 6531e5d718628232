#pragma once
// The installer component on a worker template: builds the worker's own
// sub-container (facade, view, controller, model, step queue, movement,
// animation, handlers and the step factories). The special worker kinds
// derive from it and replace its virtual binding steps.
//
// Document fields (all optional): "Epsilon" (0.2), "GoHomeTimeout" (2),
// "Speed" (1), "HideOnExit" (true), "RunEffect", "TeleportationEffect",
// "BoosterEffect", "BoosterInteractEffect" (template names), "WorkerAudioSettings"
// ({"Moving", "Win", "DropResource"}).

#include "level/tasks/settings/ObjectSettings.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/di/InstallerComponent.h"
#include "platform/engine/scene/Template.h"

#include <optional>

namespace platform::engine {
class SceneObject;
}

namespace level {

class WorkerView;
using WorkerAudioSettingsRecord = WorkerAudioSettings;

class WorkerInstaller : public platform::di::InstallerComponent {
public:
    WorkerInstaller() = default;
    WorkerInstaller(const WorkerInstaller& other) = default;

    void InstallBindings() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    float Epsilon = 0.2f;
    float GoHomeTimeout = 2.0f;
    std::optional<platform::engine::Template> RunEffect;
    float Speed = 1.0f;
    std::optional<platform::engine::Template> TeleportationEffect;
    std::optional<platform::engine::Template> BoosterEffect;
    std::optional<platform::engine::Template> BoosterInteractEffect;
    WorkerAudioSettingsRecord WorkerAudioSettings;
    bool HideOnExit = true;

protected:
    virtual void BindFacade();
    virtual void BindWorkerController();
    virtual void SetupTaskFactories();
    virtual void BindWorkerView();
    virtual void BindHandlers();
    virtual void BindAnimationController();
    virtual void BindComicsController(platform::engine::SceneObject& view);
    virtual void DeclareSignals();
    virtual EWorkerType GetWorkerType() const { return EWorkerType::Worker; }
    virtual void BindInputHandler();
};

}  // namespace level
