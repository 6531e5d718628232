#pragma once
// Two characters talking, one line at a time: a window of the common
// manager (so it shows in the menu and in a level), the speaker's picture
// and name on its side.
//
// Protocol: Show(args) with args[0] a WindowParams {Id, Callback}. The
// nodes of the dialogue are queued; nodes whose line has no text in the
// current language are dropped. A dialogue without any line, or an id the
// asset lacks (a content error, logged), closes at once: the callback runs,
// nothing shows, no window stays open and nothing stays paused. Next and
// skip react only after 1 s of real time from the last line; next shows the
// next line or hides the window after the last; skip hides it (a skipped
// dialogue counts as read). The callback runs when the hide is complete.
// The speaker's picture is asked for only when the speaker changes; an
// answer for a node shown before is dropped.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "story/dialogues/DialogueAsset.h"
#include "ui/windows/base/BaseWindow.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class LocalizationSystem;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace ui {
class IUIIconLocator;
class UIButton2022;
}  // namespace ui

namespace story {

class DialogueSystem;

class DialogueWindow : public ui::BaseWindow {
public:
    static constexpr std::string_view ClassName = "DialogueWindow";
    static constexpr float kTapGuardSeconds = 1.0f;

    struct WindowParams {
        std::string Id;
        std::function<void()> Callback;
    };

    using InjectBase = ui::BaseWindow;
    void Construct(DialogueSystem& dialogueSystem, ui::IUIIconLocator* uiIconLocator, app::LocalizationSystem* texts,
                   ui::WindowManager& windowManager);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void OnNextClick();
    void OnSkipClick();
    // The close button skips.
    void OnCloseClick() override { OnSkipClick(); }

    ECharacterAlign CurrentAlign() const { return _characterAlign; }
    std::string CurrentLine() const;
    std::string CurrentTitle() const;
    std::string CurrentPicture() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnHideBegin() override;
    void OnHideComplete() override;

private:
    bool HasText(const DialogueNode& node) const;
    bool ShowNextWithText();
    void SetNode(const DialogueNode& node);
    void ToggleContent(ECharacterAlign align);
    void SetTitleText(ECharacterAlign align, const std::string& title);
    void SetCharacterImage(ECharacterAlign align, const std::string& sprite);
    void CloseThroughManager();
    bool TapGuardPassed() const;

    ECharacterAlign _characterAlign = ECharacterAlign::Left;
    platform::engine::ObjectRef<ui::UIButton2022> _nextButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _leftContent;
    platform::engine::ObjectRef<platform::engine::SceneObject> _rightContent;
    platform::engine::ObjectRef<platform::ui::Image> _leftCharacter;
    platform::engine::ObjectRef<platform::ui::Image> _rightCharacter;
    platform::engine::ObjectRef<platform::ui::Text> _leftTitleText;
    platform::engine::ObjectRef<platform::ui::Text> _rightTitleText;
    platform::engine::ObjectRef<platform::ui::Text> _dialogueText;
    DialogueSystem* _dialogueSystem = nullptr;
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    app::LocalizationSystem* _texts = nullptr;
    WindowParams _params;
    std::deque<DialogueNode> _currentDialogue;
    std::optional<DialogueNode> _previousNode;
    float _tapTime = 0;
    // Picture answers carry the node serial they were asked for.
    int _nodeSerial = 0;
    std::string _picture;
    platform::engine::CallbackToken _nextClick;
    platform::engine::CallbackToken _skipClick;
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

}  // namespace story
