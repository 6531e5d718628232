#pragma once
// Reports the app's first start once per installation, straight to the
// publisher's facade (no sink, no send gate): the stand-in installer puts it
// on its own kept object at start; when that object wakes and the
// preference "_AmplitudeAnalyticsPreInitializer" is not 1, it logs
// "first_interaction_preload" and writes and saves 1 at once.

#include <optional>
#include <string>

#include "analytics/publisher/IAnalyticsEvent.h"
#include "platform/engine/objects/Behaviour.h"

namespace platform::storage {
class PreferenceStore;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace analytics {

struct FirstInteractionPreloadEvent final : Orvex::Analytics::IAnalyticsEvent {
    std::optional<Orvex::Analytics::EventParameters> Properties;

    std::string EventName() const override { return "first_interaction_preload"; }
    std::optional<Orvex::Analytics::EventParameters> EventProperties() const override { return Properties; }
};

class AmplitudeAnalyticsPreInitializer final : public platform::engine::Behaviour {
public:
    static constexpr const char* PrefsKey = "_AmplitudeAnalyticsPreInitializer";

    // The report runs once both have happened: woken and injected.
    void Construct(platform::storage::PreferenceStore& prefs);

protected:
    void Awake() override;

private:
    void Report();

    platform::storage::PreferenceStore* _prefs = nullptr;
    bool _awake = false;
};

// "AmplitudeAnalyticsPreInitializer" for scene documents.
void RegisterAnalyticsSinkComponents(platform::engine::ComponentRegistry& registry);

}  // namespace analytics
