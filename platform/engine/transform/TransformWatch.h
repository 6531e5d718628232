#pragma once
// Whether any transform of a group (the walk graph's waypoints) may have
// changed its world pose since a reading of Transform::ChangeCounter, without
// reading them all whenever anything anywhere moved: outlines, markers and
// workers move all the time, the waypoints almost never.
//
// Protocol: the cache reads its positions, keeps ChangeCounter as its stamp,
// and later asks AnyMovedSince(group, stamp); on true it reads the positions
// again and keeps the new counter. The answer is exact or errs towards true.
// A group is known by its first transform and its size: the first question,
// and the first after any change of the hierarchy (an object made, destroyed
// or given another parent), walks the group once to find its parents; other
// questions look at those parents and their ancestors only. The parents are
// watched: every pose change then compares its chain with them, so only a few
// groups should be asked about at a time. A group ends with its first
// transform's object.

#include <cstdint>
#include <vector>

namespace platform::engine {

class Transform;
class SceneObject;
namespace detail {
struct HostImpl;
}

class TransformWatch {
public:
    TransformWatch() = delete;

    static bool AnyMovedSince(const std::vector<const Transform*>& group, std::uint64_t stamp);
    // Advances with every change of the hierarchy.
    static std::uint64_t HierarchyCounter();

private:
    friend class Transform;
    friend class SceneObject;
    friend struct detail::HostImpl;
    // A pose change of `changed`, stamped `stamp`.
    static void NoteChanged(const Transform& changed, std::uint64_t stamp);
    static void NoteHierarchyChanged();
    // The object of `transform` is being destroyed.
    static void Forget(const Transform& transform);
};

}  // namespace platform::engine
