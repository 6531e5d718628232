#pragma once
// Declares CancelTaskSignal (unless the level has) and binds the cancel
// signs' pool (five copies of the template under the HUD canvas child
// "FXCancelTasks") and FXCancelTaskManager, made when the container starts.
// Given its template by the level effects installer.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXCancelTaskInstaller : public platform::di::Installer {
public:
    explicit FXCancelTaskInstaller(platform::engine::Template cancelTemplate) : _template(std::move(cancelTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace fx
