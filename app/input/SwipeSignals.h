#pragma once
// The menu's horizontal swipe, declared by SwipeInputManagerInstaller.

namespace app {

enum class ESwipe : int { Left = 0, Right = 1 };

struct InputSwipeSignal {
    ESwipe Swipe = ESwipe::Left;
};

}  // namespace app
