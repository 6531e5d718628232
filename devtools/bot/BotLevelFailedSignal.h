#pragma once
// The bot gave a level up after its time-out (fired by GoToMenuBotBehavior).

namespace devtools {

struct BotLevelFailedSignal {};

}  // namespace devtools
