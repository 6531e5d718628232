#pragma once
// The level's resource stock changed. Declared by the level's window manager.

namespace level {

struct ResourceChangedSignal {};

}  // namespace level
