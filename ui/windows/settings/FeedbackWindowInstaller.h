#pragma once
// Binds the menu's FeedbackWindow in the menu scene's context: one window made at
// once from its template under the menu canvas's child "Windows", and the
// menu canvas (UISubCanvas) as the context's ICanvas. Nothing installs it
// yet.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace ui {

class FeedbackWindowInstaller : public platform::di::Installer {
public:
    explicit FeedbackWindowInstaller(platform::engine::Template windowTemplate) : _template(std::move(windowTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace ui
