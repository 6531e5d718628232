#pragma once
// The menu's "update the game" window (registered with the menu window
// manager), shown with no arguments by the play buttons while the installed
// version is below the minimum. Each show asks the network state for a
// probe at once and draws the window above its siblings; its button opens
// the game's store page and hides the window. Coming back without updating
// and pressing play opens it again.

#include "ui/windows/base/BaseWindow.h"

#include <string>
#include <string_view>

namespace platform::ui {
class IUrlOpener;
}

namespace ui {

class UpdateWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "UpdateWindow";

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, platform::ui::IUrlOpener* urlOpener);

    void Initialize() override;
    void Dispose() override;
    void OnUpdateClick();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;

private:
    MenuWindowManager* _menu = nullptr;
    platform::ui::IUrlOpener* _urlOpener = nullptr;
    platform::engine::ObjectRef<UIButton2022> _updateButton;
    // The other platform's store id: kept, not used on this one.
    std::string _appleStoreId;
    platform::engine::CallbackToken _click;
};

}  // namespace ui
