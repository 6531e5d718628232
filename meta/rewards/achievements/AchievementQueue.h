#pragma once
// The unlocks waiting for the platform games service (profile key
// "achievement_queue"), oldest first. New records join at the back; a value
// for an achievement already queued behind the head replaces that record;
// the head is never changed in place (it may be in flight), so a value for
// the head's achievement queues a second record.

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace meta {

struct AchievementQueueRecord {
    std::string AchievementId;
    std::string SocialId;
    // Progress in percent, 0 to 100.
    float AchievementValue = 0;

    bool operator==(const AchievementQueueRecord&) const = default;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(AchievementQueueRecord, AchievementId, SocialId, AchievementValue)

struct AchievementQueue {
    std::vector<AchievementQueueRecord> Records;

    void Enqueue(const std::string& socialId, const std::string& achievementId, float value);
    void Enqueue(const AchievementQueueRecord& record);
    bool Peek(AchievementQueueRecord& record) const;
    bool Dequeue(AchievementQueueRecord& record);

    bool operator==(const AchievementQueue&) const = default;

private:
    // A record of this achievement behind the head; nullptr when none.
    AchievementQueueRecord* FindBehindHead(const std::string& achievementId);
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(AchievementQueue, Records)

}  // namespace meta
