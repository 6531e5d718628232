/*
 * Records where an object has been as a list of ageing points. Each late update ages and drops old
 * points before it considers a new one, so a fresh point starts at age 0.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/engine/host/Time.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/transform/Transform.h"

#include <algorithm>

namespace platform::render {

void TrailRenderer::Advance(float dt) {
    // With a dt of 0 nothing ages, yet a moved object can still add a point below.
    if (dt > 0.0f) {
        for (Point& point : _points) point.age += dt;
        const float lifetime = _time;
        std::erase_if(_points, [lifetime](const Point& point) { return point.age > lifetime; });
    }
    // Stopping emission leaves the existing points to age out.
    if (!_emitting) return;
    const engine::Vector3 here = transform().position();
    // Distance counts from the last stored point, so small steps add up: at 0.1, two straight
    // steps of 0.06 add one point.
    if (_points.empty() || (here - _points.back().position).sqrMagnitude() >= _minVertexDistance * _minVertexDistance) {
        _points.push_back({here, 0.0f});
    }
}

void TrailRenderer::LateUpdate() { Advance(engine::Time::deltaTime()); }

void TrailRenderer::DescribeFields(engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("time", _time, engine::FieldRange{0.0, 1e6});
    fields.Field("minVertexDistance", _minVertexDistance, engine::FieldRange{0.0, 1e6});
    fields.Field("emitting", _emitting);
    fields.Field("startWidth", _startWidth, engine::FieldRange{0.0, 1e6});
    fields.Field("color", _color);
}

void RegisterRenderComponents(engine::ComponentRegistry& registry) {
    if (!registry.Contains("TrailRenderer")) registry.Register<TrailRenderer>("TrailRenderer");
}

}  // namespace platform::render
