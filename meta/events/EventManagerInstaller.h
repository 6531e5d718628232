#pragma once
// Project-wide: declares EventUpdatedSignal and binds the live events'
// manager once, with its interfaces, made when the container is built; the
// asset's stock configurations, skins and project-file switch are given to
// it only; next to it the events' reminder planner (EventNotificationHandler),
// made at once. Asset: content/settings/EventManagerInstaller.json.

#include "meta/events/EventSettingsJson.h"
#include "platform/di/SettingsInstaller.h"

namespace meta {

class EventManagerInstaller : public platform::di::SettingsInstaller<EventManagerSettings> {
public:
    EventManagerInstaller() : SettingsInstaller("EventManagerInstaller") {}
    explicit EventManagerInstaller(EventManagerSettings settings)
        : SettingsInstaller("EventManagerInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace meta
