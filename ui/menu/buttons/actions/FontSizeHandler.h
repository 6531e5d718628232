#pragma once
// Sizes the caption of its object for the current language: the first
// override whose language is the current one, else the language's default
// size; again on every LocalizationChangedSignal.
//
// Protocol: injected by the scene's container (Construct applies the size
// and subscribes); Dispose (or destruction) lets go of the subscription.

#include "core/enums/ELanguage.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>
#include <vector>

namespace app {
class LocalizationSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class FontSizeHandler : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "FontSizeHandler";

    struct FontOverrideSettings {
        core::ELanguage Localization = core::ELanguage::RU;
        int Size = 24;
    };

    FontSizeHandler() = default;
    FontSizeHandler(const FontSizeHandler&) = delete;
    FontSizeHandler& operator=(const FontSizeHandler&) = delete;

    void Construct(platform::signals::SignalBus& signalBus, app::LocalizationSystem* localizationSystem);
    void HandleFontSize();
    void Dispose() { _localizationChanged = {}; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    std::vector<FontOverrideSettings> _fontOverrideSettings;
    app::LocalizationSystem* _localizationSystem = nullptr;
    platform::signals::SubscriptionToken _localizationChanged;
};

}  // namespace ui
