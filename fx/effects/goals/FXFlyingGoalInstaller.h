#pragma once
// Binds the flying goal icons' pool (initial size 2, each an instance of
// FlyingGoalTemplate under the level canvas's child "FXFlyingGoals", made at
// once) and FXFlyingGoalManager, made at once. Run by the level effects
// installer with its template.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace fx {

class FXFlyingGoalInstaller : public platform::di::Installer {
public:
    explicit FXFlyingGoalInstaller(platform::engine::Template flyingGoalTemplate)
        : FlyingGoalTemplate(std::move(flyingGoalTemplate)) {}
    void InstallBindings() override;

    platform::engine::Template FlyingGoalTemplate;
};

}  // namespace fx
