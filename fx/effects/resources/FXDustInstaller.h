#pragma once
// Binds the dust pool (initial size 3, each cloud an instance of
// DustTemplate, made at once) and FXDustManager, made at once. Run by the
// level effects installer with its template.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace fx {

class FXDustInstaller : public platform::di::Installer {
public:
    explicit FXDustInstaller(platform::engine::Template dustTemplate) : DustTemplate(std::move(dustTemplate)) {}
    void InstallBindings() override;

    platform::engine::Template DustTemplate;
};

}  // namespace fx
