#pragma once
// Binds the arrows' pool (two copies of the template's image under the HUD
// canvas child "FXArrow") and FXArrowManager, made when the container
// starts. Given its template by the level effects installer.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXArrowInstaller : public platform::di::Installer {
public:
    explicit FXArrowInstaller(platform::engine::Template arrowTemplate) : _template(std::move(arrowTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace fx
