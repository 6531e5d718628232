#pragma once
// An event banner panel: the event's pictures, its chest with the reward
// pop-up, the collect count and a countdown rewritten every frame while
// shown ("1 d 2 h 3 m 4 s", hours to seconds under a day, zeros when over).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <memory>
#include <string>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class ChestManager;
class IEvent;
}  // namespace meta
namespace online {
class INetworkTimeManager;
}
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class EventChestSet;
class IUIIconLocator;

class EventWindowSkin : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "EventWindowSkin";

    void Construct(online::INetworkTimeManager* networkTimeManager, core::ILocalizationSystem* localizationSystem,
                   meta::ChestManager* chestManager, IUIIconLocator* iconLocator);

    void Show(std::shared_ptr<meta::IEvent> event);
    void Hide();
    void SetTimer();
    void UpdateAnimation();
    std::string BuildTimePart(std::string_view key, long long value) const;
    bool IsShowing() const { return _isShowing; }

    void Update() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _timerText;
    platform::engine::ObjectRef<platform::ui::Image> _eventImage;
    platform::engine::ObjectRef<platform::ui::Image> _characterImage;
    platform::engine::ObjectRef<platform::ui::Image> _itemImage;
    platform::engine::ObjectRef<platform::ui::Text> _itemCount;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _chestAnimation;
    platform::engine::ObjectRef<EventChestSet> _eventChestSet;

    online::INetworkTimeManager* _networkTimeManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    meta::ChestManager* _chestManager = nullptr;
    IUIIconLocator* _iconLocator = nullptr;
    bool _isShowing = false;
    std::shared_ptr<meta::IEvent> _currentEvent;
    long long _shownSeconds = -1;
};

}  // namespace ui
