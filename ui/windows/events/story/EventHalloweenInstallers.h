/*
 * Declares one installer per story window, each with its own settings record. The settings carry
 * the prefab to load, and InstallBindings passes it to the container. An installer is built either
 * with its name alone or with finished settings.
 */
#pragma once
// Menu scene: the story's three windows, each made at once from its
// template under the menu canvas's "Windows", with the menu canvas as the
// context's ICanvas. Their evidence pictures are the project's
// (meta/events/EventHalloweenEvidenceInstaller.h).

#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

#include <string>

namespace ui {

// The string is handed to Template::Load as it stands when the bindings are installed.
struct EventHalloweenBriefingWindowInstallerSettings {
    std::string EventHalloweenBriefingWindowPrefab;
};
struct EventHalloweenChooseCharacterWindowInstallerSettings {
    std::string EventHalloweenChooseCharacterWindowPrefab;
};
struct EventHalloweenWinWindowInstallerSettings {
    std::string EventHalloweenWinWindowPrefab;
};
// Ties each settings struct to JSON by its member name, so renaming a member changes the line here
// as well.
PLATFORM_JSON_RECORD(EventHalloweenBriefingWindowInstallerSettings, EventHalloweenBriefingWindowPrefab)
PLATFORM_JSON_RECORD(EventHalloweenChooseCharacterWindowInstallerSettings, EventHalloweenChooseCharacterWindowPrefab)
PLATFORM_JSON_RECORD(EventHalloweenWinWindowInstallerSettings, EventHalloweenWinWindowPrefab)

class EventHalloweenBriefingWindowInstaller
    : public platform::di::SettingsInstaller<EventHalloweenBriefingWindowInstallerSettings> {
public:
    // Passes just the installer's name to the base and leaves the settings to it.
    EventHalloweenBriefingWindowInstaller() : SettingsInstaller("EventHalloweenBriefingWindowInstaller") {}
    // Takes the settings by value and moves them in, for callers that already hold them. It is
    // explicit so that a settings struct does not silently turn into an installer.
    explicit EventHalloweenBriefingWindowInstaller(EventHalloweenBriefingWindowInstallerSettings settings)
        : SettingsInstaller("EventHalloweenBriefingWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

// Has its own settings type, so its prefab is configured apart from those of the other two
// windows.
class EventHalloweenChooseCharacterWindowInstaller
    : public platform::di::SettingsInstaller<EventHalloweenChooseCharacterWindowInstallerSettings> {
public:
    EventHalloweenChooseCharacterWindowInstaller() : SettingsInstaller("EventHalloweenChooseCharacterWindowInstaller") {}
    explicit EventHalloweenChooseCharacterWindowInstaller(EventHalloweenChooseCharacterWindowInstallerSettings settings)
        : SettingsInstaller("EventHalloweenChooseCharacterWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

// Follows the same pattern as the two installers above, for the window that hands out the rewards.
class EventHalloweenWinWindowInstaller : public platform::di::SettingsInstaller<EventHalloweenWinWindowInstallerSettings> {
public:
    EventHalloweenWinWindowInstaller() : SettingsInstaller("EventHalloweenWinWindowInstaller") {}
    explicit EventHalloweenWinWindowInstaller(EventHalloweenWinWindowInstallerSettings settings)
        : SettingsInstaller("EventHalloweenWinWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace ui
