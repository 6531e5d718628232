#pragma once
// The bot gave a level up (its level time-out); the bot's installer declares it.

namespace devtools {

struct BotLevelFailedSignal {};

}  // namespace devtools
