#pragma once
// Project-wide: declares CrossPromoButtonUpdatedSignal and binds the
// cross-promotion manager (single, made when the container is built) with
// its interfaces.

#include "platform/di/Installer.h"

namespace meta {

class CrossPromoButtonManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace meta
