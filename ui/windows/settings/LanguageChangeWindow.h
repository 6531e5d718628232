#pragma once
// The menu's language choice, opened by the settings window (which hides
// itself then) with no arguments. A pick lights every item of that language
// and switches the texts at once (LocalizationSystem::SelectAsset, which
// keeps the language when it has no texts); the window stays open. The
// close button brings the settings window back; the back key only hides.
// A pick that took is kept in the active profile ("localization", the
// language's code) and saved at the end of the frame, so the next start
// speaks it again (LocalizationSystem::StartLanguage).

#include "core/enums/ELanguage.h"
#include "ui/windows/base/BaseWindow.h"

#include <string_view>
#include <vector>

namespace app {
class LocalizationSystem;
}

namespace ui {

class LanguageChangeItem;

class LanguageChangeWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "LanguageChangeWindow";

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, app::LocalizationSystem* localizationSystem);

    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    void OnLanguageItemClick(core::ELanguage language);
    const std::vector<platform::engine::ObjectRef<LanguageChangeItem>>& Items() const { return _languageChangeItems; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    void MarkItems(core::ELanguage language);

    MenuWindowManager* _menuWindowManager = nullptr;
    app::LocalizationSystem* _localization = nullptr;
    std::vector<platform::engine::ObjectRef<LanguageChangeItem>> _languageChangeItems;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
