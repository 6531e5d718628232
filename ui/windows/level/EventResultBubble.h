#pragma once
// The warning of the exit and fail windows that leaving loses live-event
// progress (items collected on this level, or a five-streak level).
//
// Protocol: injected with its window (Construct hides it at once). The
// windows call Hide when they begin to show and to hide; their leaving
// button first asks: not IsShowing and IsReadyToShow -> Show(true) and
// nothing else. IsShowing holds from Show on, so a press during the slide
// proceeds.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Ease.h"

#include <string_view>

namespace meta {
class IEventLevelHandler;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class EventResultBubble : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "EventResultBubble";
    static constexpr float kFadeSeconds = 0.5f;

    void Construct(platform::signals::SignalBus& signalBus, meta::IEventLevelHandler* eventLevelHandler,
                   save::ISaveManager* saveManager);

    void Show(bool animated);
    void Hide();
    void ToggleBubble(bool visible, bool animated);
    bool IsReadyToShow() const;
    bool IsShowing() const;

    // Where it rests and hides: its anchored position when it is a rectangle.
    const platform::engine::Vector3& DefaultLocalPosition() const { return _defaultLocalPosition; }
    platform::engine::Vector3 Position() const;
    const platform::engine::Vector3& HidedLocalPosition() const { return _hidedLocalPosition; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void Place(const platform::engine::Vector3& position);

    platform::engine::ObjectRef<platform::ui::CanvasGroup> _bubbleCanvasGroup;
    float _showAnimationTime = 0.5f;
    platform::tween::Ease _ease = platform::tween::Ease::Linear;
    platform::signals::SignalBus* _signalBus = nullptr;
    meta::IEventLevelHandler* _eventLevelHandler = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    platform::ui::RectTransform* _rectTransform = nullptr;
    platform::engine::Vector3 _defaultLocalPosition;
    platform::engine::Vector3 _hidedLocalPosition;
};

}  // namespace ui
