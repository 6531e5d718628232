#include "platform/engine/transform/Transform.h"

#include "platform/engine/transform/Mathf.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform::engine {

namespace {
// One counter for all transforms: a change stamp newer than a transform's
// cleared stamp, anywhere up its chain, means it has changed.
std::uint64_t g_changeCounter = 0;

Vector3 NormalizeEuler(const Vector3& degrees) {
    return {Mathf::NormalizeAngle(degrees.x), Mathf::NormalizeAngle(degrees.y), Mathf::NormalizeAngle(degrees.z)};
}
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }
}  // namespace

Transform::Transform(SceneObject& owner) : _owner(owner) { MarkChanged(); }

void Transform::MarkChanged() { _changeStamp = ++g_changeCounter; }

std::uint64_t Transform::ChangeCounter() { return g_changeCounter; }

void Transform::CopyPoseFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localEuler = other._localEuler;
    _localScale = other._localScale;
    MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkChanged();
}

Vector3 Transform::position() const {
    SceneObject* parent = _owner.parent();
    return parent != nullptr ? parent->transform().TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    SceneObject* parent = _owner.parent();
    _localPosition = parent != nullptr ? parent->transform().InverseTransformPoint(worldPosition) : worldPosition;
    MarkChanged();
}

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
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->transform().rotation()) * worldRotation
                                       : worldRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    _localEuler = NormalizeEuler(degrees);
    _localRotation = Quaternion::Euler(degrees);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkChanged();
}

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
        point = t._localRotation * Vector3::Scale(t._localScale, point) + t._localPosition;
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    SceneObject* parent = _owner.parent();
    Vector3 point = parent != nullptr ? parent->transform().InverseTransformPoint(worldPoint) : worldPoint;
    point = Quaternion::Inverse(_localRotation) * (point - _localPosition);
    return {SafeDivide(point.x, _localScale.x), SafeDivide(point.y, _localScale.y), SafeDivide(point.z, _localScale.z)};
}

bool Transform::hasChanged() const {
    if (_changedFlag) return true;
    for (const SceneObject* object = &_owner; object != nullptr; object = object->parent()) {
        if (object->transform()._changeStamp > _clearedStamp) return true;
    }
    return false;
}

void Transform::SetHasChanged(bool changed) {
    _changedFlag = changed;
    if (!changed) _clearedStamp = g_changeCounter;
}

Transform* Transform::parent() const {
    SceneObject* parent = _owner.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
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
void Transform::SetAsLastSibling() { _owner.SetSiblingIndex(1 << 30); }
Transform& Transform::root() const { return _owner.root().transform(); }
bool Transform::IsChildOf(const Transform& ancestor) const { return _owner.IsChildOf(ancestor.gameObject()); }

}  // namespace platform::engine
