#pragma once
// The localisation system selected a language: every visible text reads its
// text again.

namespace app {

struct LocalizationChangedSignal {};

}  // namespace app
