#pragma once
// The pose of a scene object: local position, rotation and scale relative to
// the parent, and the world values derived through the parent chain. Every
// scene object has exactly one, owned by it; the hierarchy calls forward to
// the object.
//
// hasChanged is set by every change of the local pose and by a change of any
// ancestor's pose or of the parent; the game clears it (SetHasChanged(false)).

#include "platform/engine/transform/Quaternion.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <string_view>

namespace platform::engine {

class SceneObject;
namespace detail {
struct HostImpl;
}

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return _owner; }

    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    Vector3 position() const;
    void SetPosition(const Vector3& worldPosition);

    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& worldRotation);
    // Degrees, each in [0, 360).
    const Vector3& localEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(const Vector3& degrees);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    // The product of the scales up the chain (exact without rotated, skewed parents).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const {
        return Quaternion::Inverse(rotation()) * worldDirection;
    }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Moves by a world-space offset.
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }

    bool hasChanged() const;
    void SetHasChanged(bool changed);
    // Advances with every pose change of any transform: equal readings mean
    // nothing moved in between (for caches of world positions).
    static std::uint64_t ChangeCounter();

    // Hierarchy (forwards to the scene object).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& root() const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class SceneObject;
    friend class Host;
    friend struct detail::HostImpl;
    explicit Transform(SceneObject& owner);
    void MarkChanged();
    void CopyPoseFrom(const Transform& other);

    SceneObject& _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localEuler;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    std::uint64_t _changeStamp = 0;
    std::uint64_t _clearedStamp = 0;
    bool _changedFlag = false;
};

}  // namespace platform::engine
