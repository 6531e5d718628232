#pragma once
// The base of the seasonal story's windows in the menu manager: a header,
// a continue button with its text and a close button, each click with the
// button sound. Every story window takes an EventHalloweenWindowParam as
// args[0].

#include "meta/events/IEvent.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/windows/base/BaseWindow.h"

#include <any>
#include <memory>
#include <vector>

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace ui {

struct EventHalloweenWindowParam {
    std::shared_ptr<meta::IEventHalloween> CurrentEvent;
};

// args[0] as the story's parameter (by value or shared); throws std::bad_any_cast.
EventHalloweenWindowParam EventHalloweenParamOf(const std::vector<std::any>& args);

class EventHalloweenWindow : public BaseWindow {
public:
    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager);

    void Dispose() override;
    virtual void OnCloseClicked();
    virtual void OnClickContinue() {}

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;
    void SetText(platform::ui::Text* text, std::string_view key);
    void HideSelf();

    platform::engine::ObjectRef<platform::ui::Text> _continueText;
    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<platform::ui::Button> _continueButton;
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;
    MenuWindowManager* _menuWindowManager = nullptr;

private:
    void PlayClick();
    platform::engine::CallbackToken _continueClick;
    platform::engine::CallbackToken _closeClick;
};

}  // namespace ui
