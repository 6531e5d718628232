#pragma once
// Fills the labels of an interface object with localised text.
//
// Protocol: the container injects it (Construct), which records the current
// language, localises every label at once and subscribes Localize to
// LocalizationChangedSignal until Dispose (or destruction). Windows call
// Localize when they refresh. AddDynamicParam stores the argument of a key
// ("{0}" in its text) and localises again; the argument enters the label as
// plain text, its tags escaped, so data can never add colour or links.
//
// Per label, in order: when MustLocalize, the text is chosen (plain lookup;
// with an argument and the key in the current language, the lookup with the
// argument; with an argument, the key missing and a second key, the plain
// lookup of that key; else the key itself) and written; an empty result
// shows "empty" and logs a warning. Then the font rules apply in any case:
// the component's defaults, or the label's own values when it overrides
// them, and the first per-language record of the current language over both.

#include "core/enums/ELanguage.h"
#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

#include <map>
#include <string>
#include <vector>

namespace app {
class LocalizationSystem;
}
namespace platform::engine {
class TextRenderer;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}

namespace ui {

class TextLocalization : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    struct UIFontParams {
        core::ELanguage Language = core::ELanguage::RU;
        bool AutoSize = false;
        int FontSize = 28;
        int FontSizeMin = 18;
        int FontSizeMax = 28;
    };

    struct UILocalizationParams {
        bool _isCanvasItem = true;
        platform::ui::Text* _localizationTarget = nullptr;
        platform::engine::TextRenderer* _localizationTargetNonCanvas = nullptr;
        bool MustLocalize = true;
        std::vector<std::string> _localizationKeys;
        bool OverrideGlobalSettings = false;
        bool AutoSize = false;
        int FontSize = 28;
        int FontSizeMin = 18;
        int FontSizeMax = 28;
        std::vector<UIFontParams> _fontParams;

        bool IsCanvasItem() const { return _isCanvasItem; }
        platform::ui::Text* RichTextUI() const { return _localizationTarget; }
        platform::engine::TextRenderer* RichText() const { return _localizationTargetNonCanvas; }
        const std::vector<std::string>& Keys() const { return _localizationKeys; }
        // Not empty, and no key is empty.
        bool IsValid() const;
    };

    void Construct(platform::signals::SignalBus& signalBus, app::LocalizationSystem& localizationSystem);

    void Localize();
    void AddDynamicParam(const std::string& key, const std::string& value);
    void Dispose() override;

    std::vector<UILocalizationParams>& LocalizationTargets() { return _localizationTargets; }
    core::ELanguage CurrentLanguage() const { return _currentLanguage; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    std::string ChooseText(const UILocalizationParams& target) const;
    void ApplyFontRules(const UILocalizationParams& target) const;

    bool _defaultAutoSize = false;
    int _defaultFontSize = 28;
    int _defaultFontSizeMin = 12;
    int _defaultFontSizeMax = 28;
    std::vector<UILocalizationParams> _localizationTargets;
    core::ELanguage _currentLanguage = core::ELanguage::RU;
    platform::signals::SubscriptionToken _localized;
    app::LocalizationSystem* _localizationSystem = nullptr;
    std::map<std::string, std::string> _dynamicParamsDictionary;
};

void DescribeFields(platform::engine::FieldVisitor& fields, TextLocalization::UIFontParams& params);
void DescribeFields(platform::engine::FieldVisitor& fields, TextLocalization::UILocalizationParams& params);

}  // namespace ui
