#pragma once
// What the analytics know of the game being played, as the level reports
// read it. Stand-in until analytics is built: the figures are set by whoever
// knows them (0 and false until then).

namespace analytics {

class AnalyticsGlobalContext {
public:
    int GetCurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }
    int GetCurrentChallengeLevel() const { return CurrentChallengeLevel; }
    int GetCurrentChallengeLevelSerial() const { return CurrentChallengeLevelSerial; }
    int GetChallengeLevelDifficulty() const { return ChallengeLevelDifficulty; }
    int GetAttemptForCurrentLevel() const { return AttemptForCurrentLevel; }

    int CurrentChallengeLevel = 0;
    int CurrentChallengeLevelSerial = 0;
    int ChallengeLevelDifficulty = 0;
    int AttemptForCurrentLevel = 0;
    // An ad boost was taken before the level.
    bool _isAdBoostUsed = false;

    // The briefing's advice at the level start: whether one was given and taken.
    void SetUsedRecommendedBooster(bool isUsed, bool isAnyBoosterRecommended) {
        IsUsedRecommendedBooster = isUsed;
        IsAnyBoosterRecommended = isAnyBoosterRecommended;
    }
    bool IsUsedRecommendedBooster = false;
    bool IsAnyBoosterRecommended = false;

private:
    int _currentLevel = 0;
};

}  // namespace analytics
