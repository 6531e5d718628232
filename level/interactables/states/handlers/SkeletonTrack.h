#pragma once
// Track 0 of a skeletal animation, as the state handlers read it, and the
// log line of a handler whose designer data is unusable (its scene path
// names the object).

#include <string>
#include <string_view>

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim
namespace platform::engine {
class SceneObject;
}

namespace level::SkeletonTrack {

// The entry playing on track 0; nullptr without an animation state or entry.
platform::anim::TrackEntry* Current(const platform::anim::SkeletonAnimation* animation);
// Sets the animation up (built once) and plays the name on track 0; an
// unknown name or missing data is logged against `owner` and gives nullptr.
platform::anim::TrackEntry* Set(platform::anim::SkeletonAnimation& animation, const std::string& name, bool loop,
                                const platform::engine::SceneObject& owner, std::string_view who);
// Queues the name after track 0's last entry; failures as in Set.
platform::anim::TrackEntry* Add(platform::anim::SkeletonAnimation& animation, const std::string& name, bool loop,
                                float delay, const platform::engine::SceneObject& owner, std::string_view who);
// "[who] message, /scene/path" at error level.
void LogDataError(std::string_view who, const std::string& message, const platform::engine::SceneObject& owner);

}  // namespace level::SkeletonTrack
