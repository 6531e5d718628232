#pragma once
// Project-wide: the challenge time script's manager (single, made at once)
// with its interfaces; the level timer asks it through IChallengeManager.

#include "platform/di/Installer.h"

namespace meta {

class ChallengeManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace meta
