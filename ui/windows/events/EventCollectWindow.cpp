/*
 * Adds the collected count and the item's icon to the base event window. OnShowBegin lets the base
 * take the params, then reads the event from _currentParams, so the base call has to come first.
 * The icon arrives through a callback that _showSerial ties to its own show.
 */
#include "ui/windows/events/EventCollectWindow.h"

#include "core/text/EnumInfo.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace ui {

void EventCollectWindow::Construct(IUIIconLocator* iconLocator) {
    _iconLocator = iconLocator;
    // The base registered the window with the menu manager already.
}

void EventCollectWindow::OnShowBegin(const std::vector<std::any>& args) {
    EventWindow::OnShowBegin(args);
    // Null when the event is of another kind; the count and icon are then left as they are. The
    // pointer does not own the event and is usable just as long as the event lives.
    _collectEvent = dynamic_cast<const meta::IEventCollectItemOnLevel*>(_currentParams->CurrentEvent.get());
    // Raised before the early return, so an icon still on its way from an earlier show is dropped
    // in that case too.
    const std::uint64_t serial = ++_showSerial;
    if (_collectEvent == nullptr) return;
    if (platform::ui::Text* count = _itemCountText.Get()) {
        count->SetText(std::to_string(_collectEvent->GetCurrentCount()) + "/" +
                       std::to_string(_collectEvent->GetMaximumCount()));
    }
    if (_iconLocator == nullptr) return;
    platform::engine::ObjectRef<EventCollectWindow> self(this);
    // The icon name is built from the enum's name, so renaming an item type also changes the icon
    // asked for.
    _iconLocator->GetIconToStringAsync("Item" + core::EnumToString(_collectEvent->GetItemType()),
                                       [self, serial](const std::string& icon) {
                                           EventCollectWindow* alive = self.Get();
                                           // An icon asked for by an earlier show is not this event's.
                                           if (alive == nullptr || alive->_showSerial != serial) return;
                                           if (platform::ui::Image* image = alive->_itemIcon.Get()) image->SetSprite(icon);
                                       });
}

void EventCollectWindow::OnContinueClick() {
    // A finished event's continue has hidden the window already.
    const bool finished = _currentParams && _currentParams->CurrentEvent && IsEventFinished(*_currentParams->CurrentEvent);
    EventWindow::OnContinueClick();
    if (!finished) HideThroughMenu();
}

void EventCollectWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    EventWindow::DescribeFields(fields);
    fields.Field("_chestAnimation", _chestAnimation);
    fields.Field("_itemIcon", _itemIcon);
    fields.Field("_itemCountText", _itemCountText);
}

}  // namespace ui
