#pragma once
// Every hint bubble on screen goes (a window or tutorial overlay opening).

namespace ui {

struct HideAllHintSignal {};

}  // namespace ui
