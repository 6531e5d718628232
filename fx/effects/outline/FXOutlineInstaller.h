#pragma once
// Declares OutlineUpdatedSignal (and the comics signals the outlines follow,
// where the level's window installer has not yet), binds the outline pool
// (ten copies of the template, made at once) and FXOutlineManager, made when
// the scene's container starts. Given its template by the level effects
// installer.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXOutlineInstaller : public platform::di::Installer {
public:
    explicit FXOutlineInstaller(platform::engine::Template outlineTemplate)
        : _template(std::move(outlineTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace fx
