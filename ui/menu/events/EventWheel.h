#pragma once
// The step wheel of the win window (five-level streak, challenge levels):
// the item turns to one designer angle per step, a rolling number shows the
// step, and at the last step a ring fills and the border fades out; a timer
// shows the time left of the event it was given.
//
// Protocol: SetState ignores the current step, a step out of range and any
// call while a move animates; an animated move is one sequence (border back
// and ring emptied when leaving the last step, turn, roll, ring and border
// when reaching it). The countdown is refreshed each frame while the timer
// panel is shown, ticking and an event is set.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/tween/Ease.h"

#include <memory>
#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEvent;
}
namespace online {
class INetworkTimeManager;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class UIProgressBar;

class EventWheel : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "EventWheel";
    static constexpr float kRollDistance = 50.0f;

    void Construct(online::INetworkTimeManager* networkTimeManager, core::ILocalizationSystem* localizationSystem);

    void SetCurrentEvent(std::shared_ptr<meta::IEvent> event);
    void SetTimerActive(bool active);
    void SetTimerTicking(bool ticking) { _isTimerTicking = ticking; }
    void SetState(int stateIndex, bool animated);
    // The step after the current one, the first after the last.
    void NextState(bool animated);
    static bool IsStateAnglesValid(const std::vector<float>& angles) { return !angles.empty(); }

    int CurrentState() const { return _currentStateIndex; }
    int StatesCount() const { return static_cast<int>(_foregroundItemStateAngles.size()); }
    bool IsAnimating() const { return _isAnimationProcess; }
    bool IsTimerTicking() const { return _isTimerTicking; }
    const meta::IEvent* CurrentEvent() const { return _currentEvent.get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;

private:
    void SetRing(float fill);
    void SetBorder(float alpha);
    bool IsLast(int step) const { return step == StatesCount() - 1; }

    platform::engine::ObjectRef<platform::ui::Image> _foregroundItemImage;
    platform::engine::ObjectRef<platform::ui::RectTransform> _foregroundItemSubContainer;
    platform::engine::ObjectRef<platform::ui::Text> _subContainerTextCurrent;
    platform::engine::ObjectRef<platform::ui::Text> _subContainerTextNext;
    platform::engine::ObjectRef<UIProgressBar> _foregroundItemProgressBar;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _foregroundItemBorder;
    platform::engine::ObjectRef<platform::ui::Image> _iconImage;
    platform::engine::ObjectRef<platform::ui::Text> _timerText;
    std::vector<float> _foregroundItemStateAngles;
    float _foregroundStateSwitchDuration = 0.5f;
    platform::tween::Ease _foregroundStateSwitchEase = platform::tween::Ease::Linear;
    float _foregroundSubContainerSwitchDuration = 0.5f;
    platform::tween::Ease _foregroundSubContainerSwitchEase = platform::tween::Ease::Linear;
    float _foregroundProgressBarSlideDuration = 0.5f;
    float _foregroundBorderVanishDuration = 0.5f;

    int _currentStateIndex = 0;
    bool _isAnimationProcess = false;
    bool _isTimerActive = false;
    bool _isTimerTicking = false;
    std::shared_ptr<meta::IEvent> _currentEvent;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
};

}  // namespace ui
