/*
 * Keeps pending records in a vector whose front may be in flight, so both Enqueue overloads search
 * from the second position and append when nothing matches, while Dequeue takes its result from
 * Peek and then erases the front.
 */
#include "meta/rewards/achievements/AchievementQueue.h"

namespace meta {

AchievementQueueRecord* AchievementQueue::FindBehindHead(const std::string& achievementId) {
    for (std::size_t i = 1; i < Records.size(); ++i) {
        if (Records[i].AchievementId == achievementId) return &Records[i];
    }
    return nullptr;
}

void AchievementQueue::Enqueue(const std::string& socialId, const std::string& achievementId, float value) {
    // With A, B queued, a value for B overwrites B's value and keeps its stored SocialId, while a
    // value for A appends a second A.
    if (AchievementQueueRecord* found = FindBehindHead(achievementId)) {
        found->AchievementValue = value;
        return;
    }
    Records.push_back(AchievementQueueRecord{achievementId, socialId, value});
}

void AchievementQueue::Enqueue(const AchievementQueueRecord& record) {
    if (AchievementQueueRecord* found = FindBehindHead(record.AchievementId)) {
        *found = record;
        return;
    }
    Records.push_back(record);
}

bool AchievementQueue::Peek(AchievementQueueRecord& record) const {
    if (Records.empty()) {
        // An empty queue resets the caller's record, so no older values stay in it.
        record = AchievementQueueRecord{};
        return false;
    }
    record = Records.front();
    return true;
}

bool AchievementQueue::Dequeue(AchievementQueueRecord& record) {
    if (!Peek(record)) return false;
    Records.erase(Records.begin());
    return true;
}

}  // namespace meta
