#pragma once
// The tutorial's own signal, declared by the tutorial window's installer.

namespace platform::ui {
class RectTransform;
}

namespace story {

// The bonus slot a tutorial step points at (its arrow's rect); none is ignored.
struct BonusUnblockedSignal {
    platform::ui::RectTransform* Rect = nullptr;
};

}  // namespace story
