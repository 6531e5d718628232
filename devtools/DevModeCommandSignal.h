#pragma once
// A developer command with its arguments, fired by the developer buttons
// and the developer menu; each handler acts on its own commands only.

#include <any>
#include <vector>

namespace devtools {

struct DevModeCommandSignal {
    enum class ECommand : int {
        Win = 0,
        Lost = 1,
        Bonuses = 2,
        Restart = 3,
        RestoreChests = 4,
        RescheduleNotifications = 5,
        Autoplay = 6,
        AutoplayLoopLevel = 7,
        AutoplayRestart = 8,
        HideUI = 9,
        NextLevel = 10,
        AddFood = 11,
        AddMaterials = 12,
        ShowButtonBounds = 13,
        AutoReset = 14,
        SpeedUp = 15,
        UberDevHammer = 16,
    };
    ECommand Command = ECommand::Win;
    std::vector<std::any> Args;
};

}  // namespace devtools
