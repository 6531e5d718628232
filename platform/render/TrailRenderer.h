#pragma once
// A trail as data: the world points its object passed through in the last
// `time` seconds, oldest first. In the late phase of each frame (scaled
// time, while the object is active and the trail enabled) the points age,
// those older than `time` drop off, and, while emitting, the object's
// position is added once it is `minVertexDistance` or more from the newest
// point. Clear drops every point, so a moved object draws no streak from its
// old place. RegisterRenderComponents makes it known to scene documents.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::render {

class TrailRenderer : public engine::Behaviour {
public:
    struct Point {
        engine::Vector3 position;
        float age = 0.0f;
    };

    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float minVertexDistance() const { return _minVertexDistance; }
    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float startWidth() const { return _startWidth; }
    const engine::Color& color() const { return _color; }

    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }
    engine::Vector3 GetPosition(int index) const { return _points.at(static_cast<std::size_t>(index)).position; }
    const std::vector<Point>& points() const { return _points; }

    // What the late phase does with the frame time.
    void Advance(float dt);

    void DescribeFields(engine::FieldVisitor& fields) override;

protected:
    void LateUpdate() override;

private:
    float _time = 5.0f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    float _startWidth = 0.1f;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Point> _points;
};

void RegisterRenderComponents(engine::ComponentRegistry& registry);

}  // namespace platform::render
