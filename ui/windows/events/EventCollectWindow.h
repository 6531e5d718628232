#pragma once
// The window of the collect-item event: the base event window with the
// event's chest, the item to collect and the count collected ("3/10").
// Continue hides it in every case (while the event runs continue is hidden).

#include "platform/engine/objects/ObjectRef.h"
#include "ui/windows/events/EventWindow.h"

#include <cstdint>
#include <string_view>

namespace meta {
class IEventCollectItemOnLevel;
}
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::ui {
class Image;
}

namespace ui {

class IUIIconLocator;

class EventCollectWindow : public EventWindow {
public:
    static constexpr std::string_view ClassName = "EventCollectWindow";
    struct WindowParams : EventWindow::WindowParams {};

    using InjectBase = EventWindow;
    void Construct(IUIIconLocator* iconLocator);

    void OnContinueClick() override;
    const meta::IEventCollectItemOnLevel* CollectEvent() const { return _collectEvent; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _chestAnimation;
    platform::engine::ObjectRef<platform::ui::Image> _itemIcon;
    platform::engine::ObjectRef<platform::ui::Text> _itemCountText;
    IUIIconLocator* _iconLocator = nullptr;
    const meta::IEventCollectItemOnLevel* _collectEvent = nullptr;
    std::uint64_t _showSerial = 0;
};

}  // namespace ui
