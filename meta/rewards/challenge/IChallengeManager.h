#pragma once
// The time limit of a challenge level as the level timer asks for it: the
// downloaded challenge script's answer for the level's designer time and the
// challenge level's number. Without success the timer applies its default
// rule.

namespace meta {

struct ChallengeTimeResult {
    bool Success = false;
    float Time = 0.0f;
};

class IChallengeManager {
public:
    virtual ~IChallengeManager() = default;
    virtual ChallengeTimeResult GetChallengeTime(float defaultTime, int levelNumber) = 0;
};

}  // namespace meta
