#pragma once
// On a plain map object: binds its MapEntity, single, with its interfaces,
// and with PauseAnimationsWhenGamePaused a SkeletonAnimationPauseController
// over the object (created at once) that freezes its skeletal animations
// while the game is paused.

#include "platform/di/InstallerComponent.h"

namespace level {

class MapEntityInstaller : public platform::di::InstallerComponent {
public:
    bool PauseAnimationsWhenGamePaused = true;

    void InstallBindings() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
};

}  // namespace level
