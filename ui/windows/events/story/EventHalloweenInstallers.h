#pragma once
// Menu scene: the story's evidence pictures (asset
// content/settings/EventHalloweenEvidenceInstaller.json) and its three
// windows, each made at once from its template under the menu canvas's
// "Windows", with the menu canvas as the context's ICanvas.

#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"
#include "ui/windows/events/story/HalloweenEvidanceView.h"

#include <string>

namespace ui {

struct EventHalloweenEvidenceInstallerSettings {
    EvidenceCharacterPairs EvidanceCharacterPairs;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(EvidenceCharacterPair, Character, EvidanceSprites)
PLATFORM_JSON_RECORD(EventHalloweenEvidenceInstallerSettings, EvidanceCharacterPairs)

class EventHalloweenEvidenceInstaller : public platform::di::SettingsInstaller<EventHalloweenEvidenceInstallerSettings> {
public:
    using EvidenceCharacterPair = ui::EvidenceCharacterPair;
    EventHalloweenEvidenceInstaller() : SettingsInstaller("EventHalloweenEvidenceInstaller") {}
    explicit EventHalloweenEvidenceInstaller(EventHalloweenEvidenceInstallerSettings settings)
        : SettingsInstaller("EventHalloweenEvidenceInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

struct EventHalloweenBriefingWindowInstallerSettings {
    std::string EventHalloweenBriefingWindowPrefab;
};
struct EventHalloweenChooseCharacterWindowInstallerSettings {
    std::string EventHalloweenChooseCharacterWindowPrefab;
};
struct EventHalloweenWinWindowInstallerSettings {
    std::string EventHalloweenWinWindowPrefab;
};
PLATFORM_JSON_RECORD(EventHalloweenBriefingWindowInstallerSettings, EventHalloweenBriefingWindowPrefab)
PLATFORM_JSON_RECORD(EventHalloweenChooseCharacterWindowInstallerSettings, EventHalloweenChooseCharacterWindowPrefab)
PLATFORM_JSON_RECORD(EventHalloweenWinWindowInstallerSettings, EventHalloweenWinWindowPrefab)

class EventHalloweenBriefingWindowInstaller
    : public platform::di::SettingsInstaller<EventHalloweenBriefingWindowInstallerSettings> {
public:
    EventHalloweenBriefingWindowInstaller() : SettingsInstaller("EventHalloweenBriefingWindowInstaller") {}
    explicit EventHalloweenBriefingWindowInstaller(EventHalloweenBriefingWindowInstallerSettings settings)
        : SettingsInstaller("EventHalloweenBriefingWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

class EventHalloweenChooseCharacterWindowInstaller
    : public platform::di::SettingsInstaller<EventHalloweenChooseCharacterWindowInstallerSettings> {
public:
    EventHalloweenChooseCharacterWindowInstaller() : SettingsInstaller("EventHalloweenChooseCharacterWindowInstaller") {}
    explicit EventHalloweenChooseCharacterWindowInstaller(EventHalloweenChooseCharacterWindowInstallerSettings settings)
        : SettingsInstaller("EventHalloweenChooseCharacterWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

class EventHalloweenWinWindowInstaller : public platform::di::SettingsInstaller<EventHalloweenWinWindowInstallerSettings> {
public:
    EventHalloweenWinWindowInstaller() : SettingsInstaller("EventHalloweenWinWindowInstaller") {}
    explicit EventHalloweenWinWindowInstaller(EventHalloweenWinWindowInstallerSettings settings)
        : SettingsInstaller("EventHalloweenWinWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace ui
