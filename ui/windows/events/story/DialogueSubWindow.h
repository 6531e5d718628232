#pragma once
// The small yes/no panel of the story windows: four texts given already
// localised, faded in and out as a group (0.5 s, at once when forced);
// yes and no play the button sound and run their actions when set.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <functional>
#include <string>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace ui {

struct DialogueSubWindowParam {
    std::function<void()> YesAction;
    std::function<void()> NoAction;
    std::string No;
    std::string Yes;
    std::string Header;
    std::string Description;
};

class DialogueSubWindow : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "DialogueSubWindow";
    static constexpr float kFadeSeconds = 0.5f;

    void Construct(core::ILocalizationSystem* localizationSystem, platform::signals::SignalBus& signalBus);
    void Show(DialogueSubWindowParam param);
    void Hide(bool force);
    void OnYesClick();
    void OnNoClick();
    bool IsShown() const;
    const DialogueSubWindowParam& CurrentParam() const { return _currentParam; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void Fade(float alpha, float seconds);

    platform::engine::ObjectRef<platform::ui::Text> _no;
    platform::engine::ObjectRef<platform::ui::Text> _yes;
    platform::engine::ObjectRef<platform::ui::Text> _header;
    platform::engine::ObjectRef<platform::ui::Text> _description;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _dialogueWindow;
    platform::engine::ObjectRef<platform::ui::Button> _yesButton;
    platform::engine::ObjectRef<platform::ui::Button> _noButton;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    DialogueSubWindowParam _currentParam;
    platform::engine::CallbackToken _yesClick;
    platform::engine::CallbackToken _noClick;
};

}  // namespace ui
