#pragma once
// Flies time items from the level to the HUD timer and adds their seconds to
// the level time. Stand-in until the economy is built: it does nothing.

namespace meta {

class LevelTimeBoosterManager {};

}  // namespace meta
