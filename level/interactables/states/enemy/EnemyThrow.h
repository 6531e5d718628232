#pragma once
// The throw animation of the enemy spawners, on track 0 of a skeletal
// animation: played once, with the release on each of its events or on its
// completion, and the idle queued after it in a loop. Level art may lack the
// animation or the name; then nothing plays and the caller releases at once.

#include <functional>
#include <string>

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim
namespace platform::engine {
class SceneObject;
}

namespace level {

// nullptr (logged with `owner`'s scene path) when nothing could be played.
platform::anim::TrackEntry* PlayThrow(platform::anim::SkeletonAnimation* animation, const std::string& name,
                                      bool releaseOnEvent, std::function<void()> release,
                                      const platform::engine::SceneObject& owner);
// Queues the idle loop after the throw; a failure is logged only.
void QueueIdle(platform::anim::SkeletonAnimation* animation, const std::string& name,
               const platform::engine::SceneObject& owner);

}  // namespace level
