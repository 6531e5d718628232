#pragma once
// Binds the like pool (initial size 1, each like an instance of Like under
// the overlay canvas's child "FXWinItems", made at once) and FXLikeManager,
// made at once. The project effects installer hands it the template.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace fx {

class FXLikeManagerInstaller : public platform::di::Installer {
public:
    explicit FXLikeManagerInstaller(platform::engine::Template like) : Like(std::move(like)) {}
    void InstallBindings() override;

    platform::engine::Template Like;
};

}  // namespace fx
