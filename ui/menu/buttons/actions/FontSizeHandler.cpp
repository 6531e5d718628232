/*
 * Picks a font size for the text on the same object, at injection and again on each language
 * change, from the override list or else from the localization system.
 */
#include "ui/menu/buttons/actions/FontSizeHandler.h"

#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/text/EnumInfo.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, FontSizeHandler::FontOverrideSettings& settings) {
    fields.Field("Localization", settings.Localization);
    fields.Field("Size", settings.Size);
}

void FontSizeHandler::Construct(platform::signals::SignalBus& signalBus, app::LocalizationSystem* localizationSystem) {
    _localizationSystem = localizationSystem;
    // The pointer must be stored before this call, which would otherwise return without setting a
    // size.
    HandleFontSize();
    _localizationChanged = ListenIfDeclared<app::LocalizationChangedSignal>(
        &signalBus, [this](const app::LocalizationChangedSignal&) { HandleFontSize(); });
}

void FontSizeHandler::HandleFontSize() {
    platform::ui::Text* text = GetComponent<platform::ui::Text>();
    if (text == nullptr || _localizationSystem == nullptr) return;
    const core::ELanguage language = _localizationSystem->CurrentLocalization();
    // The first match wins: with entries RU 24 and RU 30, Russian gets 24 and the second is never
    // reached. An empty list goes straight to the default below.
    for (const FontOverrideSettings& settings : _fontOverrideSettings) {
        if (settings.Localization == language) {
            text->SetFontSize(settings.Size);
            return;
        }
    }
    text->SetFontSize(_localizationSystem->GetFontSize());
}

void FontSizeHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_fontOverrideSettings", _fontOverrideSettings);
}

}  // namespace ui
