#pragma once
// The base of a bottom tab page: a window of the tabs manager with its order
// in the strip (scene data "_order"). A page never fades or moves by itself:
// the strip slides it in and out of view and the page only switches whether
// it takes input (its canvas group's interactable switch is its showing
// state). Its object stays active (the strip and the swipes find pages on
// active objects only), unless the page itself switches it.
//
// Protocol: Construct registers the page with the tabs manager; each page
// implements Show, Hide and IsShowing itself.

#include "ui/menu/tabs/ITabOrderProvider.h"
#include "ui/windows/base/BaseWindow.h"

namespace ui {

class TabsManager;

class TabWindow : public BaseWindow, public ITabOrderProvider {
public:
    using InjectBase = BaseWindow;
    void Construct(TabsManager& tabsManager);

    int GetOrder() const override { return _order; }
    platform::engine::Transform& GetTransform() override { return transform(); }

    // The window's initialisation without its hiding: the page stays in the strip.
    void Initialize() override;

    bool IsShowing() const override;
    bool CanBeClosed() const override { return false; }
    bool OnBackButton() override { return false; }
    bool IsBlurOnShow() const override { return false; }
    bool IsHideMenuUIOnShow() const override { return false; }
    bool IsHideGamePlayUIOnShow() const override { return false; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    // Input on or off: the canvas group's interactable and blocks-raycasts.
    void SetTakesInput(bool on);
    void SetOrder(int order) { _order = order; }
    TabsManager* _tabsManager = nullptr;

private:
    int _order = 0;
};

}  // namespace ui
