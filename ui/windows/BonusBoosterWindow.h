#pragma once
// The booster and bonus window, opened with one WindowParams. In the Advice
// state it recommends a booster; AdviceAccepted tells, once it has hidden,
// whether the player took the advice.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "ui/windows/StandInWindow.h"

#include <string>
#include <string_view>

namespace ui {

class BonusBoosterWindow : public StandInWindow {
public:
    static constexpr std::string_view ClassName = "BonusBoosterWindow";

    enum class EWindowState : int { Unlock = 0, Buy = 1, Advice = 2 };

    struct WindowParams {
        EWindowState WindowState = EWindowState::Unlock;
        bool IsBonus = false;
        core::BonusType BonusType = core::BonusType::Acceleration;
        core::BoosterType BoosterType = core::BoosterType::None;
        int Count = 0;
    };

    BonusBoosterWindow() : StandInWindow(std::string(ClassName)) {}

    bool AdviceAccepted = false;
};

}  // namespace ui
