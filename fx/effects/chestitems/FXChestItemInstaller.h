#pragma once
// Binds the chest item pool (initial size 3, each item an instance of the
// template under the overlay canvas's child "FXChest", made at once) and
// FXChestItemManager, made at once. The project effects installer hands it
// its FXChestTemplate.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace fx {

class FXChestItemInstaller : public platform::di::Installer {
public:
    explicit FXChestItemInstaller(platform::engine::Template chestItemTemplate)
        : ChestItemTemplate(std::move(chestItemTemplate)) {}
    void InstallBindings() override;

    platform::engine::Template ChestItemTemplate;
    static constexpr int kPoolSize = 3;
};

}  // namespace fx
