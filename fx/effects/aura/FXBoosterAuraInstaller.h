#pragma once
// Binds the booster aura's template for FXBoosterAuraManager only, and the
// manager, made when the level scene's container starts. Given its template
// by the level effects installer, after the effect player.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXBoosterAuraInstaller : public platform::di::Installer {
public:
    explicit FXBoosterAuraInstaller(platform::engine::Template auraTemplate) : _template(std::move(auraTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace fx
