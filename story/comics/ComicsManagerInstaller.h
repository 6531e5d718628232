#pragma once
// Project-wide: ComicsManager, single and made at once, over the comics
// source that the content packs bind.

#include "platform/di/Installer.h"

namespace story {

class ComicsManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace story
