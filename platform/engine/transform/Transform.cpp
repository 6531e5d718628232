/*
 * Keeps each object's local pose, computes world values by walking up the SceneObject parents, and
 * records when poses change. Every change takes a new stamp from one global counter. hasChanged
 * compares stamps up the chain, while TransformWatch answers whether any of a group of transforms
 * moved since a stamp without visiting each member's pose. For that it watches the members'
 * parents and ancestors, which MarkChanged updates. All of this state is global and unlocked, so
 * it must be used from one thread at a time.
 */
#include "platform/engine/transform/Transform.h"

#include "platform/engine/transform/Mathf.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/TransformWatch.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace platform::engine {

namespace {
// One counter for all transforms: a change stamp newer than a transform's
// cleared stamp, anywhere up its chain, means it has changed.
std::uint64_t g_changeCounter = 0;

Vector3 NormalizeEuler(const Vector3& degrees) {
    return {Mathf::NormalizeAngle(degrees.x), Mathf::NormalizeAngle(degrees.y), Mathf::NormalizeAngle(degrees.z)};
}
// A zero scale flattens an axis and cannot be undone, so that coordinate becomes 0 instead of
// infinity or NaN.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }
}  // namespace

namespace {
// Watched transforms (the parents of asked groups and their ancestors) with
// the newest pose change of each and of anything below it.
struct Watched {
    const Transform* transform;
    // Stamp of the last change to this transform's own pose.
    std::uint64_t self;
    // Stamp of the last change to it or to anything below it, so never older than self.
    std::uint64_t subtree;
    // How many group lists hold this entry. A transform that is both a parent and an ancestor in
    // one group counts twice.
    int users;
};
struct Group {
    std::size_t size = 0;
    std::vector<const Transform*> parentOf;   // per member: its parent, itself at a root
    std::vector<const Transform*> parents;    // once each
    std::vector<const Transform*> ancestors;  // of the parents, once each
    // The global hierarchy counter when this group's shape was last confirmed.
    std::uint64_t hierarchy = 0;
};
struct WatchState {
    std::uint64_t hierarchy = 0;
    std::vector<Watched> watched;
    std::unordered_map<const Transform*, Group> groups;  // by first member
};
// Never destroyed: objects that outlive statics still tell it they go.
WatchState& Watch() {
    static WatchState* state = new WatchState;
    return *state;
}
// The pointer is into a vector, so AddUser or DropUser may invalidate it.
Watched* FindWatched(const Transform* transform) {
    for (Watched& entry : Watch().watched) {
        if (entry.transform == transform) return &entry;
    }
    return nullptr;
}
void AddUser(const Transform* transform) {
    if (Watched* entry = FindWatched(transform)) {
        ++entry->users;
        return;
    }
    // Counted as changed now: it speaks for nothing before.
    Watch().watched.push_back({transform, g_changeCounter, g_changeCounter, 1});
}
void DropUser(const Transform* transform) {
    auto& watched = Watch().watched;
    const auto it = std::find_if(watched.begin(), watched.end(),
                                 [&](const Watched& entry) { return entry.transform == transform; });
    if (it != watched.end() && --it->users == 0) watched.erase(it);
}
// A root stands in as its own parent, so its moves are still seen through the parents list.
const Transform* ParentOrSelf(const Transform& transform) {
    const Transform* parent = transform.parent();
    return parent != nullptr ? parent : &transform;
}
void Release(Group& group) {
    for (const Transform* t : group.parents) DropUser(t);
    for (const Transform* t : group.ancestors) DropUser(t);
    group.parents.clear();
    group.ancestors.clear();
}
// Records the distinct parents of the members and all distinct ancestors above them, then takes
// one use of each. The old uses are released first, so rebuilding does not leave counts behind.
void Build(Group& group, const std::vector<const Transform*>& members) {
    Release(group);
    group.size = members.size();
    group.parentOf.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Transform* parent = ParentOrSelf(*members[i]);
        group.parentOf[i] = parent;
        if (std::find(group.parents.begin(), group.parents.end(), parent) == group.parents.end()) {
            group.parents.push_back(parent);
        }
    }
    for (const Transform* parent : group.parents) {
        for (const Transform* up = parent->parent(); up != nullptr; up = up->parent()) {
            if (std::find(group.ancestors.begin(), group.ancestors.end(), up) == group.ancestors.end()) {
                group.ancestors.push_back(up);
            }
        }
    }
    for (const Transform* t : group.parents) AddUser(t);
    for (const Transform* t : group.ancestors) AddUser(t);
    group.hierarchy = Watch().hierarchy;
}
// The members still have the parents found, and the parents the ancestors.
bool StillShaped(const Group& group, const std::vector<const Transform*>& members) {
    // The sizes already agree: AnyMovedSince rebuilds the group before this when they differ.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (group.parentOf[i] != ParentOrSelf(*members[i])) return false;
    }
    std::size_t chain = 0;
    for (const Transform* parent : group.parents) {
        for (const Transform* up = parent->parent(); up != nullptr; up = up->parent()) {
            if (std::find(group.ancestors.begin(), group.ancestors.end(), up) == group.ancestors.end()) return false;
            ++chain;
        }
    }
    // chain counts a shared ancestor once for each parent below it. Two parents under one root
    // give chain 2 against one listed ancestor, hence the comparison is not for equality.
    return chain >= group.ancestors.size();
}
// Exactly the value held: setting it again changes no pose. (Vector3's == is
// approximate, and a near value must still be taken.)
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

// The owner is still being made (no parent yet), and nothing watches a new transform.
Transform::Transform(SceneObject& owner) : _owner(owner) { _changeStamp = ++g_changeCounter; }

// Must follow every write to the pose, or hasChanged and the watched groups miss it. The walk up
// the parents is skipped while nothing is watched.
void Transform::MarkChanged() {
    _changeStamp = ++g_changeCounter;
    if (!Watch().watched.empty()) TransformWatch::NoteChanged(*this, _changeStamp);
}

// Climbs from the changed transform to its root. Each watched transform on the way gets a new
// subtree stamp, but only the changed one gets a new self stamp.
void TransformWatch::NoteChanged(const Transform& changed, std::uint64_t stamp) {
    for (const SceneObject* object = &changed.gameObject(); object != nullptr; object = object->parent()) {
        if (Watched* entry = FindWatched(&object->transform())) {
            entry->subtree = stamp;
            if (&object->transform() == &changed) entry->self = stamp;
        }
    }
}

std::uint64_t TransformWatch::HierarchyCounter() { return Watch().hierarchy; }
void TransformWatch::NoteHierarchyChanged() { ++Watch().hierarchy; }

// Drops the group that has this transform as its first member. Groups are keyed by address, and a
// later transform could be given the same one.
void TransformWatch::Forget(const Transform& transform) {
    WatchState& state = Watch();
    if (state.groups.empty()) return;
    const auto it = state.groups.find(&transform);
    if (it == state.groups.end()) return;
    Release(it->second);
    state.groups.erase(it);
}

// May answer true without a real move, as on the first question for a group or after its shape
// changed. Groups are found by their first member, so callers should keep the order of members
// stable.
bool TransformWatch::AnyMovedSince(const std::vector<const Transform*>& members, std::uint64_t stamp) {
    if (members.empty()) return false;
    WatchState& state = Watch();
    // Creates an empty group on the first question, which the size test below then sends to Build.
    Group& group = state.groups[members.front()];
    if (group.size != members.size() || group.parentOf.empty()) {
        Build(group, members);
        return true;
    }
    if (group.hierarchy != state.hierarchy) {
        if (!StillShaped(group, members)) {
            Build(group, members);
            return true;
        }
        // The hierarchy changed somewhere else. Noting the new counter avoids repeating the shape
        // check until the next change.
        group.hierarchy = state.hierarchy;
    }
    for (const Transform* parent : group.parents) {
        const Watched* entry = FindWatched(parent);
        // Parents use the subtree stamp, which covers the members themselves. It also covers their
        // siblings and everything deeper, so a move there counts too.
        if (entry == nullptr || entry->subtree > stamp) return true;
    }
    for (const Transform* up : group.ancestors) {
        const Watched* entry = FindWatched(up);
        // Ancestors use only their own stamp. With stamp 40, an ancestor with self 12 and subtree
        // 50 does not count: something in another branch moved, which leaves the members where
        // they are.
        if (entry == nullptr || entry->self > stamp) return true;
    }
    return false;
}

std::uint64_t Transform::ChangeCounter() { return g_changeCounter; }

// Copies the stored Euler angles as well, so they are not derived anew from the rotation and keep
// the same form.
void Transform::CopyPoseFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localEuler = other._localEuler;
    _localScale = other._localScale;
    MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& position) {
    // Setting the held value again takes no new stamp, so repeated writes do not report a change.
    if (Same(_localPosition, position)) return;
    _localPosition = position;
    MarkChanged();
}

Vector3 Transform::position() const {
    SceneObject* parent = _owner.parent();
    return parent != nullptr ? parent->transform().TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    SceneObject* parent = _owner.parent();
    // World position is expressed in the parent's space. Where a parent's scale is 0 on an axis,
    // that local coordinate becomes 0.
    const Vector3 local = parent != nullptr ? parent->transform().InverseTransformPoint(worldPosition) : worldPosition;
    if (Same(_localPosition, local)) return;
    _localPosition = local;
    MarkChanged();
}

// Keeps the quaternion and the stored Euler angles in step. Normalising matters because
// Quaternion::Inverse is correct only for unit length.
void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation.normalized();
    _localEuler = _localRotation.eulerAngles();
    MarkChanged();
}

Quaternion Transform::rotation() const {
    SceneObject* parent = _owner.parent();
    return parent != nullptr ? parent->transform().rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    SceneObject* parent = _owner.parent();
    // World rotation is parent times local, so the local one is the parent's inverse times world,
    // in that order.
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->transform().rotation()) * worldRotation
                                       : worldRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    // Keeps the angles as given apart from their range: -90 is stored as 270, and an x of 100
    // stays 100, whereas deriving it from the quaternion would give about (80, 180, 180).
    _localEuler = NormalizeEuler(degrees);
    _localRotation = Quaternion::Euler(degrees);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (Same(_localScale, scale)) return;
    _localScale = scale;
    MarkChanged();
}

// Multiplies the scales component by component up to the root and ignores rotation, so it is only
// approximate under a rotated parent with uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 scale = _localScale;
    for (SceneObject* parent = _owner.parent(); parent != nullptr; parent = parent->parent()) {
        scale = Vector3::Scale(scale, parent->transform()._localScale);
    }
    return scale;
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    Vector3 point = localPoint;
    for (const SceneObject* object = &_owner; object != nullptr; object = object->parent()) {
        const Transform& t = object->transform();
        // Each level scales, then rotates, then moves, from this object up to the root. With scale
        // 2, no rotation and position 5, a local 1 becomes 7.
        point = t._localRotation * Vector3::Scale(t._localScale, point) + t._localPosition;
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    SceneObject* parent = _owner.parent();
    // The recursion undoes the root first and this object last, the reverse of TransformPoint.
    // Within a level the order is reversed too: 7 minus 5 is 2, divided by scale 2 gives 1.
    Vector3 point = parent != nullptr ? parent->transform().InverseTransformPoint(worldPoint) : worldPoint;
    point = Quaternion::Inverse(_localRotation) * (point - _localPosition);
    return {SafeDivide(point.x, _localScale.x), SafeDivide(point.y, _localScale.y), SafeDivide(point.z, _localScale.z)};
}

bool Transform::hasChanged() const {
    if (_changedFlag) return true;
    // A parent's move shifts this object's world pose, so stamps are compared all the way up.
    // Reading the flag does not clear it.
    for (const SceneObject* object = &_owner; object != nullptr; object = object->parent()) {
        if (object->transform()._changeStamp > _clearedStamp) return true;
    }
    return false;
}

void Transform::SetHasChanged(bool changed) {
    _changedFlag = changed;
    // Takes the current counter, so every change so far counts as seen and the next one is newer.
    // Setting true leaves the stamp alone and holds the flag until it is cleared.
    if (!changed) _clearedStamp = g_changeCounter;
}

Transform* Transform::parent() const {
    SceneObject* parent = _owner.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // SceneObject owns the tree; the hierarchy calls here only translate between transforms and
    // their objects.
    _owner.SetParent(parent != nullptr ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return _owner.childCount(); }
Transform& Transform::GetChild(int index) const { return _owner.GetChild(index).transform(); }
Transform* Transform::Find(std::string_view path) const {
    SceneObject* found = _owner.Find(path);
    return found != nullptr ? &found->transform() : nullptr;
}
int Transform::GetSiblingIndex() const { return _owner.GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { _owner.SetSiblingIndex(index); }
// An index far beyond any realistic number of siblings stands for the last place.
void Transform::SetAsLastSibling() { _owner.SetSiblingIndex(1 << 30); }
Transform& Transform::root() const { return _owner.root().transform(); }
bool Transform::IsChildOf(const Transform& ancestor) const { return _owner.IsChildOf(ancestor.gameObject()); }

}  // namespace platform::engine
