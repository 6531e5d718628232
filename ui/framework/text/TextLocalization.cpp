/*
 * Fills text labels with translations and sets their font sizes for the current language. Localize
 * does the whole pass over _localizationTargets, and it runs on Construct, on each language change
 * signal and on each new dynamic parameter. For a target it picks the text, writes it, checks what
 * the label then holds and applies the font rules. A target is either a canvas label or a scene
 * text renderer, and the read, write and font steps all branch on that.
 */
#include "ui/framework/text/TextLocalization.h"

#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/TextRenderer.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"

#include <algorithm>

namespace ui {

namespace {

// A target whose label is missing reads as empty text, so Localize logs the empty translation
// warning for it too.
std::string ReadText(const TextLocalization::UILocalizationParams& target) {
    if (target.IsCanvasItem()) return target.RichTextUI() ? target.RichTextUI()->text() : std::string();
    return target.RichText() ? target.RichText()->text() : std::string();
}

void WriteText(const TextLocalization::UILocalizationParams& target, std::string text) {
    if (target.IsCanvasItem()) {
        if (target.RichTextUI()) target.RichTextUI()->SetText(std::move(text));
    } else if (target.RichText()) {
        target.RichText()->SetText(std::move(text));
    }
}

}  // namespace

// Needs at least one key and no blank ones; a single blank key among several makes the target
// invalid.
bool TextLocalization::UILocalizationParams::IsValid() const {
    return !_localizationKeys.empty() &&
           std::none_of(_localizationKeys.begin(), _localizationKeys.end(), [](const std::string& key) { return key.empty(); });
}

void TextLocalization::Construct(platform::signals::SignalBus& signalBus, app::LocalizationSystem& localizationSystem) {
    _localizationSystem = &localizationSystem;
    _currentLanguage = localizationSystem.CurrentLocalization();
    Localize();
    // A token: the texts of a scene may outlive the container whose bus they hear.
    _localized = signalBus.Subscribe<app::LocalizationChangedSignal>(
        [this](const app::LocalizationChangedSignal&) { Localize(); });
}

// Does nothing before Construct has supplied the localization system, so parameters may be added
// earlier and are picked up by the first pass.
void TextLocalization::Localize() {
    if (_localizationSystem == nullptr) return;
    // Refreshed before the loop because both the warning and the choice of font rules read
    // _currentLanguage.
    _currentLanguage = _localizationSystem->CurrentLocalization();
    for (const UILocalizationParams& target : _localizationTargets) {
        if (target.MustLocalize) {
            WriteText(target, ChooseText(target));
            // Checks the label itself rather than the chosen string. The placeholder word keeps a
            // label with no translation visible on screen.
            if (ReadText(target).empty()) {
                const std::string key = target.Keys().empty() ? std::string() : target.Keys()[0];
                WriteText(target, "empty");
                core::LogSystem::Warning("[TextLocalization] Empty translation for key [" + key + "] and language [" +
                                         core::EnumToString(_currentLanguage) + "]");
            }
        }
        // Outside the MustLocalize test on purpose of effect: a label whose text is left alone
        // still gets the font sizes of the current language.
        ApplyFontRules(target);
    }
}

// The first key decides everything. Without a dynamic parameter stored under it, it is simply
// translated. With one, the value is put into the translation if the key exists; otherwise the
// second key is translated, and if there is none the key itself is shown.
std::string TextLocalization::ChooseText(const UILocalizationParams& target) const {
    const std::string key = target.Keys().empty() ? std::string() : target.Keys()[0];
    auto param = _dynamicParamsDictionary.find(key);
    if (param == _dynamicParamsDictionary.end()) return _localizationSystem->_(key);
    if (_localizationSystem->KeyExists(key)) {
        // The value is escaped so that markup characters in it, such as those in a name typed by a
        // player, appear as text and do not change the label's formatting.
        return _localizationSystem->_(key, {platform::ui::RichText::Escape(param->second)});
    }
    if (target.Keys().size() >= 2) return _localizationSystem->_(target.Keys()[1]);
    return key;
}

// Settles the four font values in layers: the component's defaults, or the target's own values
// when it overrides them, and over either the entry for the current language. With a default size
// of 30, an override of 24 and a language entry of 18, the size is 18.
void TextLocalization::ApplyFontRules(const UILocalizationParams& target) const {
    bool autoSize = target.OverrideGlobalSettings ? target.AutoSize : _defaultAutoSize;
    int size = target.OverrideGlobalSettings ? target.FontSize : _defaultFontSize;
    int sizeMin = target.OverrideGlobalSettings ? target.FontSizeMin : _defaultFontSizeMin;
    int sizeMax = target.OverrideGlobalSettings ? target.FontSizeMax : _defaultFontSizeMax;
    auto language = std::find_if(target._fontParams.begin(), target._fontParams.end(),
                                 [this](const UIFontParams& params) { return params.Language == _currentLanguage; });
    // A language entry replaces all four values at once, so each entry must be filled in
    // completely. With two entries for one language, the first is used.
    if (language != target._fontParams.end()) {
        autoSize = language->AutoSize;
        size = language->FontSize;
        sizeMin = language->FontSizeMin;
        sizeMax = language->FontSizeMax;
    }
    if (target.IsCanvasItem()) {
        if (platform::ui::Text* text = target.RichTextUI()) {
            text->SetEnableAutoSizing(autoSize);
            text->SetFontSize(size);
            text->SetFontSizeMin(sizeMin);
            text->SetFontSizeMax(sizeMax);
        }
    } else if (platform::engine::TextRenderer* text = target.RichText()) {
        text->SetEnableAutoSizing(autoSize);
        text->SetFontSize(size);
        text->SetFontSizeMin(sizeMin);
        text->SetFontSizeMax(sizeMax);
    }
}

// The key is a target's first localization key, not a placeholder name inside the text. A later
// value for the same key replaces the earlier one, and every target is localized again at once.
void TextLocalization::AddDynamicParam(const std::string& key, const std::string& value) {
    _dynamicParamsDictionary[key] = value;
    Localize();
}

void TextLocalization::Dispose() {
    // Ends the language change subscription, whose callback captures this object and must not run
    // after it is gone.
    _localized.Reset();
}

// The dynamic parameters are not described here, so a visitor does not see them and they have to
// be supplied through AddDynamicParam.
void TextLocalization::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_defaultAutoSize", _defaultAutoSize);
    fields.Field("_defaultFontSize", _defaultFontSize);
    fields.Field("_defaultFontSizeMin", _defaultFontSizeMin);
    fields.Field("_defaultFontSizeMax", _defaultFontSizeMax);
    fields.Field("_localizationTargets", _localizationTargets);
}

void DescribeFields(platform::engine::FieldVisitor& fields, TextLocalization::UIFontParams& params) {
    fields.Field("Language", params.Language);
    fields.Field("AutoSize", params.AutoSize);
    fields.Field("FontSize", params.FontSize);
    fields.Field("FontSizeMin", params.FontSizeMin);
    fields.Field("FontSizeMax", params.FontSizeMax);
}

// Both label references are described whatever _isCanvasItem says; the flag only selects which one
// the code above uses.
void DescribeFields(platform::engine::FieldVisitor& fields, TextLocalization::UILocalizationParams& params) {
    fields.Field("_isCanvasItem", params._isCanvasItem);
    fields.Field("_localizationTarget", params._localizationTarget);
    fields.Field("_localizationTargetNonCanvas", params._localizationTargetNonCanvas);
    fields.Field("MustLocalize", params.MustLocalize);
    fields.Field("_localizationKeys", params._localizationKeys);
    fields.Field("OverrideGlobalSettings", params.OverrideGlobalSettings);
    fields.Field("AutoSize", params.AutoSize);
    fields.Field("FontSize", params.FontSize);
    fields.Field("FontSizeMin", params.FontSizeMin);
    fields.Field("FontSizeMax", params.FontSizeMax);
    fields.Field("_fontParams", params._fontParams);
}

}  // namespace ui
