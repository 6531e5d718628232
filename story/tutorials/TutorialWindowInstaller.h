#pragma once
// The level scene's installer of the tutorial: declares BonusUnblockedSignal
// (and the comics signals where missing), binds the input-blocked handler,
// the tutorial window made from its template (field "Template") under the
// level canvas's "UI2022/Windows", created at once, its stroke pool (initial
// size 2, "StrokeTemplate") and time-bar pool (initial size 0,
// "TimebarTemplate") whose items live under the window, and the window's
// BonusBlockedLayer.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace story {

struct TutorialWindowInstallerSettings {
    std::string Template;
    std::string StrokeTemplate;
    std::string TimebarTemplate;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(TutorialWindowInstallerSettings, Template, StrokeTemplate, TimebarTemplate)

class TutorialWindowInstaller : public platform::di::SettingsInstaller<TutorialWindowInstallerSettings> {
public:
    static constexpr int kStrokePoolSize = 2;
    static constexpr int kTimebarPoolSize = 0;

    TutorialWindowInstaller() : SettingsInstaller("TutorialWindowInstaller") {}
    explicit TutorialWindowInstaller(TutorialWindowInstallerSettings settings)
        : SettingsInstaller("TutorialWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;

    // The declarations and the handler, without the window (tests bind their own).
    static void InstallServices(platform::di::DiContainer& container);
};

}  // namespace story
