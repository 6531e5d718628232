#pragma once
// A full-screen fade of a sprite on the game canvas: in, held, out (seconds).
// Level-wide; the game canvas declares and plays it.

#include <string>

namespace ui {

struct GameCanvasFullScreenFadeEffectSignal {
    std::string Sprite;
    float FadeInDuration = 0;
    float FadeWaitDuration = 0;
    float FadeOutDuration = 0;
};

}  // namespace ui
