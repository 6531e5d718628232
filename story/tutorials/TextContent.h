#pragma once
// The tutorial's paged text. NewTutorial splits the localised text at every
// "%" ("%n" counts as "%"; empty pieces are pages too), shows the first page
// and, while pages are left, shows the page-turn button and hint and blocks
// map input and interface buttons (InputBlockedHandler). Each tap on the
// page-turn button (a plain toolkit button, which the block does not reach)
// shows the next page; the last one stays with input free again.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <deque>
#include <string>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace platform::ui {
class Button;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace story {

class InputBlockedHandler;

class TextContent : public platform::engine::Behaviour {
public:
    void Construct(core::ILocalizationSystem* localizationSystem, InputBlockedHandler* blockedHandler);

    void NewTutorial(std::string_view key);
    void TryNextText();
    bool IsBlocked() const { return !_queueText.empty(); }
    void Flip();
    // Drops the pages still queued, lifting their block.
    void Clear();
    // The page showing.
    std::string CurrentText() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { _maskClick.Reset(); }

private:
    platform::engine::ObjectRef<platform::ui::Text> _text;
    platform::ui::RectTransform* _rectTransform = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    InputBlockedHandler* _blockedHandler = nullptr;
    std::deque<std::string> _queueText;
    platform::engine::ObjectRef<platform::ui::Button> _mask;
    platform::engine::ObjectRef<platform::engine::SceneObject> _arrows;
    platform::engine::CallbackToken _maskClick;
};

}  // namespace story
