#pragma once
// The goal installer asset (content/settings/GoalManagerInstaller.json; the
// menu scene's copy is MenuGoalManagerInstaller.json with MenuSceneContext
// set). Declares the goal events and the citizens' walk-home signals, then:
// - in the menu: binds the goal factories to the display-only menu kinds;
// - in a level: binds them to the live kinds, the scene object tagged
//   "Finish" under "ExitTarget" and the WinEffect template under "WinEffect"
//   for the win sequence only, the win sequence (WinScene and
//   AllGoalsCompletedHandler), the goal highlight where it is built, and
//   DevModeWinHandler only where developer mode is allowed (off by default);
// - in both: GoalManager. Every class is a single created at once under its
//   interfaces and its own type. The window manager's installer declares the
//   other goal signals. BindWinSequence is the step a context without the
//   level's workers, timer or game manager replaces.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace level {

struct GoalManagerInstallerSettings {
    // Seconds between two goal highlight sweeps.
    float GoalsHighlightTime = 25.0f;
    bool MenuSceneContext = false;
    // The effect template of the win's fireworks; empty: none.
    std::string WinEffect;
    // Whether this build allows developer mode; the developer tools decide later.
    bool IsDevModeAllowed = false;
};

PLATFORM_JSON_RECORD_WITH_DEFAULT(GoalManagerInstallerSettings, GoalsHighlightTime, MenuSceneContext, WinEffect,
                                  IsDevModeAllowed)

class GoalManagerInstaller : public platform::di::SettingsInstaller<GoalManagerInstallerSettings> {
public:
    static constexpr const char* kExitTag = "Finish";

    GoalManagerInstaller() : SettingsInstaller("GoalManagerInstaller") {}
    explicit GoalManagerInstaller(GoalManagerInstallerSettings settings)
        : SettingsInstaller("GoalManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;

protected:
    explicit GoalManagerInstaller(std::string assetName) : SettingsInstaller(std::move(assetName)) {}
    virtual void BindWinSequence();
    // GoalHighlightHandler with "GoalsHighlightTime".
    virtual void BindGoalHighlight();
};

// The menu scene's copy, read from its own asset.
class MenuGoalManagerInstaller : public GoalManagerInstaller {
public:
    MenuGoalManagerInstaller() : GoalManagerInstaller(std::string("MenuGoalManagerInstaller")) {}
};

}  // namespace level
