#pragma once
// A button of the bottom tabs: a click shows its page through the tabs
// manager (unless the page shows already), and the manager then makes this
// tab active or inactive. Active lifts the moving rectangle by 40 and grows
// the highlighter to full height; inactive lowers them again and hides the
// caption once the rectangle is back, unless the tab was made active again
// meanwhile. The start position is taken when the tab starts (Initialize,
// after the button's own start), and a variant registers its page then.

#include "platform/engine/transform/Vector3.h"
#include "ui/menu/tabs/UIButton.h"
#include "ui/menu/tabs/ITab.h"

#include <string>

namespace platform::engine {
class SceneObject;
}
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class UITabButton : public UIButton, public ITab {
public:
    static constexpr std::string_view ClassName = "UITabButton";

    void Active() override;
    void Deactive() override;
    // Throws std::runtime_error "This tab {name} no register in TabsManager"
    // while no page is registered.
    IWindow& GetWindow() override;
    virtual void Initialize() {}
    virtual void OnLocalize() {}

    bool HasWindow() const { return _targetWindow != nullptr; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;
    void TakeStartPosition();

    platform::engine::ObjectRef<platform::ui::Image> _highlighter;
    platform::engine::ObjectRef<platform::ui::RectTransform> _tabButton;
    platform::engine::ObjectRef<platform::ui::Text> _text;
    platform::engine::ObjectRef<platform::ui::Image> _back;
    platform::engine::Vector3 _initButtonPosition;
    std::string _localizationPrefix = "menu.button.";
    IWindow* _targetWindow = nullptr;
    bool _registered = false;
};

}  // namespace ui
