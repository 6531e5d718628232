#pragma once
// The level's fail window: opened when time runs out, with the number of
// time-outs so far in the level; what it grants comes back as
// IncreaseLevelTimeSignal.

#include <string_view>

namespace ui {

struct FailWindow {
    static constexpr std::string_view ClassName = "FailWindow";
    struct WindowParams {
        int TryCount = 0;
    };
};

}  // namespace ui
