#pragma once
// Binds the flying icon pool (initial size 1, each icon an instance of the
// template under the overlay canvas's child "FXWinItems", made at once) and
// FXFlyingIconManager, made at once. The project effects installer hands it
// its Icon template (the field keeps the designer name Like).

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace fx {

class FXFlyingIconManagerInstaller : public platform::di::Installer {
public:
    explicit FXFlyingIconManagerInstaller(platform::engine::Template like) : Like(std::move(like)) {}
    void InstallBindings() override;

    platform::engine::Template Like;
};

}  // namespace fx
