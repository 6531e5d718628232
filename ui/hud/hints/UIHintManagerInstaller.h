#pragma once
// The level's hint installer: binds the hint manager (the bubble stand-in
// until the drawn bubbles, rows and their pools exist), the failed-tap
// handler and the hold handler, made at once. Listed after the task
// manager's and the input's installers, whose signals the handlers hear.

#include "platform/di/Installer.h"

namespace ui {

class UIHintManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
