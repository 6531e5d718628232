#pragma once
// How fast the bot runs the game: in a level and in the menu.

namespace devtools {

inline constexpr float kBotGameTimeScale = 50.0f;
inline constexpr float kBotMenuTimeScale = 5.0f;

}  // namespace devtools
