#pragma once
// The stars in the win-star chest changed (a star arrived, or the chest was
// claimed and emptied); carries the new count.

namespace ui {

struct StarChestCountChangedSignal {
    int Count = 0;
};

}  // namespace ui
