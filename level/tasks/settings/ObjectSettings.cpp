/*
 * Picks values out of the designer records: a random highlight delay and a hint offset by side.
 */
#include "level/tasks/settings/ObjectSettings.h"

#include "platform/random/Random.h"

namespace level {

float HighlightSettings::GetRandomTime(platform::random::IRandomSource& random) const {
    return random.Range(TimeMin, TimeMax);
}

float HighlightSettings::GetRandomTime() const { return GetRandomTime(platform::random::GlobalRandom::Get()); }

// Returns a reference into this record, so it holds only as long as the record lives.
const platform::engine::Vector3& HintSettings::GetPosition(EHintPositionType type) const {
    switch (type) {
        case EHintPositionType::Right: return RightPosition;
        case EHintPositionType::Down: return DownPosition;
        case EHintPositionType::Left: return LeftPosition;
        default: return UpPosition;
    }
}

}  // namespace level
