/*
 * Hides the bubble on pointer down; while no bubble is injected, the press does nothing.
 */
#include "ui/menu/clanstab/UserItemInfoBubbleDeactivator.h"

#include "ui/menu/clanstab/UserItemInfoBubble.h"

namespace ui {

void UserItemInfoBubbleDeactivator::OnPointerDown(const platform::ui::PointerEventData&) {
    if (_bubble != nullptr) _bubble->Hide();
}

}  // namespace ui
