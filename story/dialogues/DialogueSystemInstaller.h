#pragma once
// Project-wide: the dialogue asset (content/settings/DialogueSystemInstaller.json,
// field "DialogueAsset") for DialogueSystem only, DialogueSystem as a single,
// and DialogueWindowChangedSignal where nothing declared it.

#include "platform/di/SettingsInstaller.h"
#include "story/dialogues/DialogueAsset.h"

namespace story {

struct DialogueSystemInstallerSettings {
    story::DialogueAsset DialogueAsset;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(DialogueSystemInstallerSettings, DialogueAsset)

class DialogueSystemInstaller : public platform::di::SettingsInstaller<DialogueSystemInstallerSettings> {
public:
    DialogueSystemInstaller() : SettingsInstaller("DialogueSystemInstaller") {}
    explicit DialogueSystemInstaller(DialogueSystemInstallerSettings settings)
        : SettingsInstaller("DialogueSystemInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace story
