#pragma once
// Project-wide: the dialogue asset (content/settings/DialogueSystemInstaller.json,
// field "DialogueAsset") for DialogueSystem only, DialogueSystem as a single,
// DialogueWindowChangedSignal where nothing declared it, and the dialogue
// window made at once from its template (field "DialogueWindow") under
// "UI2022/Windows/Common" of UIGlobalCanvas; no template, no window.

#include "platform/di/SettingsInstaller.h"
#include "story/dialogues/DialogueAsset.h"

#include <string>

namespace story {

struct DialogueSystemInstallerSettings {
    story::DialogueAsset DialogueAsset;
    std::string DialogueWindow;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(DialogueSystemInstallerSettings, DialogueAsset, DialogueWindow)

class DialogueSystemInstaller : public platform::di::SettingsInstaller<DialogueSystemInstallerSettings> {
public:
    DialogueSystemInstaller() : SettingsInstaller("DialogueSystemInstaller") {}
    explicit DialogueSystemInstaller(DialogueSystemInstallerSettings settings)
        : SettingsInstaller("DialogueSystemInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace story
