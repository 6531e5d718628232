#pragma once
// The citizen's template installer: the plain worker's installation with the
// citizen's controller, its playing handler alone (no start, game-over,
// playing or input handler: a citizen cannot be tapped) and a counted comics
// view. A citizen placed under an interactable moves to the scene root.
//
// Document fields: those of "WorkerInstaller", "ComicsCount" (3), "NameSkin".

#include "level/workers/worker/WorkerInstaller.h"

#include <string>

namespace level {

class CitizenInstaller : public WorkerInstaller {
public:
    void InstallBindings() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    int ComicsCount = 3;
    std::string NameSkin;

protected:
    void BindWorkerController() override;
    void BindHandlers() override;
    void BindComicsController(platform::engine::SceneObject& view) override;
    EWorkerType GetWorkerType() const override { return EWorkerType::Citizen; }
};

}  // namespace level
