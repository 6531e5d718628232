#pragma once
// The floating clan info button of the leaderboard page's clans board: a
// bubble opened at a clan row (Open), above the row or, for the topmost
// visible row, below it (flipped). Its press asks the clan service for that
// clan and opens the clan information window on it.
//
// Protocol: the clans board calls Open with the row's two anchors; the list
// tabs, the scope buttons, the page's Hide, any scroll of the clans board, a
// press elsewhere (LeaderboardTeamButtonDeactivator) and a successful press
// call Close. Open on the clan it is open for, or with both anchors out of
// the visible rectangle, does nothing. The press is refused while its
// request runs and taken again when that request ends, whatever its
// outcome; an answer for a clan other than the one open now is dropped.

#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector2.h"

#include <cstdint>
#include <memory>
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
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class ButtonScaleAnimationComponent;
class ILeaderboardServices;
class MenuWindowManagerMirror;

class LeaderboardTeamButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "LeaderboardTeamButton";
    static constexpr float kFadeSeconds = 0.2f;

    void Construct(ILeaderboardServices* clansManager, platform::signals::SignalBus& signalBus,
                   core::ILocalizationSystem* localizationSystem, MenuWindowManagerMirror* menuWindowManagerMirror);

    void Open(platform::ui::RectTransform* upper, platform::ui::RectTransform* lower,
              const online::LeaderBoardGroupEntry& entry, platform::engine::Vector2 direction);
    void Close();
    void OnButtonClick();

    bool IsOpen() const { return !_description.group_id.empty(); }
    const online::LeaderBoardGroupEntry& Description() const { return _description; }
    platform::ui::Button* GetButton() const { return _button.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Localize();
    void PlaceAt(const platform::ui::RectTransform& anchor);
    bool IsVisible(const platform::ui::RectTransform* anchor, float bottom, float top) const;

    platform::engine::ObjectRef<platform::ui::Button> _button;
    platform::engine::ObjectRef<platform::ui::Text> _buttonText;
    platform::engine::ObjectRef<platform::ui::RectTransform> _scrollViewport;
    platform::engine::ObjectRef<ButtonScaleAnimationComponent> _scale;

    online::LeaderBoardGroupEntry _description;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::ui::RectTransform* _rectTransform = nullptr;
    ILeaderboardServices* _clansManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    MenuWindowManagerMirror* _menuWindowManagerMirror = nullptr;
    platform::engine::CallbackToken _click;
    // The press whose answer is awaited; an older one's end changes nothing.
    std::uint64_t _request = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui
