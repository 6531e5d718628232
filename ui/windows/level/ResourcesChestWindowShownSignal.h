#pragma once
// The resources chest window has opened. Declared with the level window
// manager's signals; nothing listens yet.

namespace ui {

struct ResourcesChestWindowShownSignal {};

}  // namespace ui
