#pragma once
// Binds the hammer icons' pool (five copies of the template's sprite under
// the HUD canvas child "FXHammer") and FXHammerManager, made when the
// container starts. Given its template by the level effects installer.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXHammerManagerInstaller : public platform::di::Installer {
public:
    explicit FXHammerManagerInstaller(platform::engine::Template hammerTemplate) : _template(std::move(hammerTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace fx
