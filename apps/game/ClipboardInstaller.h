#pragma once
// Binds platform::ui::IClipboard in the project context: the desktop's (the
// window's SDL clipboard) when the program hands one over, else the
// recording clipboard of the headless game. Nothing copies yet; a later
// caller (the settings window's copy of the player id) finds it bound.

#include "platform/di/Installer.h"
#include "platform/ui/links/IClipboard.h"

#include <memory>

namespace apps::game {

class ClipboardInstaller : public platform::di::Installer {
public:
    explicit ClipboardInstaller(std::shared_ptr<platform::ui::IClipboard> clipboard = {})
        : _clipboard(std::move(clipboard)) {}

    void InstallBindings() override;

private:
    std::shared_ptr<platform::ui::IClipboard> _clipboard;
};

}  // namespace apps::game
