/*
 * Turns a pointer press on its object into Close on the floating button, if one was given.
 */
#include "ui/menu/leaderboard/LeaderboardTeamButtonDeactivator.h"

#include "ui/menu/leaderboard/LeaderboardTeamButton.h"

namespace ui {

void LeaderboardTeamButtonDeactivator::OnPointerDown(const platform::ui::PointerEventData&) {
    if (_button != nullptr) _button->Close();
}

}  // namespace ui
