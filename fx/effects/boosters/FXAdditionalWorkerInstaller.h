#pragma once
// Binds the pre-level boosters' icon pool (one icon at first, each a copy of
// the template named "FXAdditionalWorker" under the HUD canvas child
// "FXBoosters"; a canvas without it fails naming the installer) and
// FXAdditionalWorkerManager, made when the scene's container starts. Given
// its template by the level effects installer.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXAdditionalWorkerInstaller : public platform::di::Installer {
public:
    explicit FXAdditionalWorkerInstaller(platform::engine::Template workerTemplate)
        : _template(std::move(workerTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace fx
