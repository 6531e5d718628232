#pragma once
// The level scene's installer of the comics bubbles: declares the comics
// signals where nothing declared them yet, and binds the bubble window made
// from its template (field "Template", a template of content/templates/)
// under the level's window root, created at once.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace story {

struct ComicsBubbleWindowInstallerSettings {
    std::string Template;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ComicsBubbleWindowInstallerSettings, Template)

class ComicsBubbleWindowInstaller : public platform::di::SettingsInstaller<ComicsBubbleWindowInstallerSettings> {
public:
    ComicsBubbleWindowInstaller() : SettingsInstaller("ComicsBubbleWindowInstaller") {}
    explicit ComicsBubbleWindowInstaller(ComicsBubbleWindowInstallerSettings settings)
        : SettingsInstaller("ComicsBubbleWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;

    // Declares the comics signals on the container's bus when missing.
    static void DeclareSignals(platform::di::DiContainer& container);
};

}  // namespace story
