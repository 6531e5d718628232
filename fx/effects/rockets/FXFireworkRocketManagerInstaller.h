#pragma once
// Declares the rocket signals and binds FXFireworkRocketManager (made at
// once) with its two pools: five rockets of the "Rocket" template named
// "FXFireworkRocket" and five markers of the "Aim" template named "FXAim",
// made at once. Run by the level effects installer with its templates.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXFireworkRocketManagerInstaller : public platform::di::Installer {
public:
    FXFireworkRocketManagerInstaller(platform::engine::Template rocketTemplate, platform::engine::Template aimTemplate)
        : FireworkRocketTemplate(std::move(rocketTemplate)), AimTemplate(std::move(aimTemplate)) {}
    void InstallBindings() override;

    platform::engine::Template FireworkRocketTemplate;
    platform::engine::Template AimTemplate;
};

}  // namespace fx
