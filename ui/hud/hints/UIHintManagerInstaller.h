#pragma once
// The level's hint installer: binds the hint manager (the bubble stand-in
// until the drawn bubbles, rows and their pools exist) and the failed-tap
// handler, made at once. Listed after the task manager's installer, whose
// failure signals the handler hears.

#include "platform/di/Installer.h"

namespace ui {

class UIHintManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
