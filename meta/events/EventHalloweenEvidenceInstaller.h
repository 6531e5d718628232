/*
 * Joins a settings record with the installer that binds it: the record holds the list of character
 * and picture pairs, and InstallBindings publishes that list from Settings().
 */
#pragma once
// Project-wide: the seasonal story's evidence pictures of each suspect
// (content/settings/EventHalloweenEvidenceInstaller.json), bound as
// "EvidanceCharacterPairs" for every consumer.

#include "meta/events/EvidenceCharacterPair.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

namespace meta {

struct EventHalloweenEvidenceSettings {
    EvidenceCharacterPairs EvidanceCharacterPairs;
};
// The macros refer to the members by name, so renaming a field means changing its entry here too.
PLATFORM_JSON_RECORD_WITH_DEFAULT(EvidenceCharacterPair, Character, EvidanceSprites)
PLATFORM_JSON_RECORD_WITH_DEFAULT(EventHalloweenEvidenceSettings, EvidanceCharacterPairs)

class EventHalloweenEvidenceInstaller : public platform::di::SettingsInstaller<EventHalloweenEvidenceSettings> {
public:
    EventHalloweenEvidenceInstaller() : SettingsInstaller("EventHalloweenEvidenceInstaller") {}
    // Takes ready settings instead and moves them into the base under the same installer name.
    explicit EventHalloweenEvidenceInstaller(EventHalloweenEvidenceSettings settings)
        : SettingsInstaller("EventHalloweenEvidenceInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace meta
