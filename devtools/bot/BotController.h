#pragma once
// The bot's per-state behaviours, run one step at a time, in their least
// form until the behaviours are built: a step does nothing, and the replay
// level is only kept.

namespace devtools {

class BotController {
public:
    void Step() {}
    void ReplayLevel(int level) { _replayLevel = level; }
    int GetReplayLevel() const { return _replayLevel; }

private:
    int _replayLevel = -1;
};

}  // namespace devtools
