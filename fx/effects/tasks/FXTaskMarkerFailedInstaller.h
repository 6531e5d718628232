#pragma once
// Binds the failed-task markers' pool (five copies of the template, named
// "FXTaskMarkerFailed") and FXTaskMarkerFailedManager, made when the
// container starts. Given its template by the level effects installer.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXTaskMarkerFailedInstaller : public platform::di::Installer {
public:
    explicit FXTaskMarkerFailedInstaller(platform::engine::Template markerTemplate)
        : _template(std::move(markerTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace fx
