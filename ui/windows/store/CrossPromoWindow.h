#pragma once
// Another game of the maker, shown when a cross-promotion button is pressed.
// OK hides the window and hands the source over to the cross-promotion
// manager, which opens that game's page; every close button only closes.

#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/store/ICrossPromoActions.h"

#include <any>
#include <string_view>
#include <vector>

namespace ui {

class UIButton2022;

class CrossPromoWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "CrossPromoWindow";
    using ESource = CrossPromoSource;
    struct WindowParams {
        ESource Source = ESource::Main;
    };

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, ICrossPromoActions* crossPromoButtonManager);

    void Initialize() override;
    void Dispose() override;
    void OnOkClick();
    ESource Source() const { return _source; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    // The first argument must be a WindowParams.
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    platform::engine::ObjectRef<UIButton2022> _okButton;
    std::vector<platform::engine::ObjectRef<UIButton2022>> _closeButtons;
    ICrossPromoActions* _crossPromoButtonManager = nullptr;
    ESource _source = ESource::Main;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
