#pragma once
// What the analytics know of the game being played, as the level reports
// read it. Stand-in until analytics is built: the level number is set by
// whoever knows it (0 until then).

namespace analytics {

class AnalyticsGlobalContext {
public:
    int GetCurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }

private:
    int _currentLevel = 0;
};

}  // namespace analytics
