#pragma once
// Closes the floating clan info button when the pointer goes down on its
// object (the leaderboard page's backdrop behind the boards).

#include "platform/engine/objects/Behaviour.h"
#include "platform/ui/events/IPointerDownHandler.h"

#include <string_view>

namespace ui {

class LeaderboardTeamButton;

class LeaderboardTeamButtonDeactivator : public platform::engine::Behaviour, public platform::ui::IPointerDownHandler {
public:
    static constexpr std::string_view ClassName = "LeaderboardTeamButtonDeactivator";

    void Construct(LeaderboardTeamButton* button) { _button = button; }
    void OnPointerDown(const platform::ui::PointerEventData& eventData) override;

private:
    LeaderboardTeamButton* _button = nullptr;
};

}  // namespace ui
