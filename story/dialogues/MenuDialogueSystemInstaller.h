#pragma once
// Project-wide: the menu dialogues of the five level groups
// (content/settings/MenuDialogueSystemInstaller.json: "Dialogues" for group
// A, then "DialoguesB" to "DialoguesE") for MenuDialogueSystem, which is
// bound single and made at once, with DialogueAfterLevelHandler; the
// briefing's before-level dialogue (ui::IBeforeLevelDialogue) through them.

#include "platform/di/SettingsInstaller.h"
#include "story/dialogues/MenuDialogueSystem.h"

#include <vector>

namespace story {

struct MenuDialogueSystemInstallerSettings {
    std::vector<MenuDialogue> Dialogues;
    std::vector<MenuDialogue> DialoguesB;
    std::vector<MenuDialogue> DialoguesC;
    std::vector<MenuDialogue> DialoguesD;
    std::vector<MenuDialogue> DialoguesE;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(MenuDialogueSystemInstallerSettings, Dialogues, DialoguesB, DialoguesC, DialoguesD,
                                  DialoguesE)

class MenuDialogueSystemInstaller : public platform::di::SettingsInstaller<MenuDialogueSystemInstallerSettings> {
public:
    MenuDialogueSystemInstaller() : SettingsInstaller("MenuDialogueSystemInstaller") {}
    explicit MenuDialogueSystemInstaller(MenuDialogueSystemInstallerSettings settings)
        : SettingsInstaller("MenuDialogueSystemInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace story
