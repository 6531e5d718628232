#pragma once
// A worker building: the controller component of the root, told whether the
// level is a tutorial level ("IsTutorialLevel"), and the upgrade sound.

#include "level/interactables/installers/InteractableInstaller.h"

namespace level {

class WorkerBuildingInstaller : public InteractableInstaller {
public:
    bool IsTutorialLevel = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void InstallBindings() override;

protected:
    void BindController() override;
};

}  // namespace level
