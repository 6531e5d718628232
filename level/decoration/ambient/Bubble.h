#pragma once
// Bubbles that rise from water at random intervals: the animator plays its
// state "Bubbles" whenever the countdown (drawn from [Time1, Time2]) runs
// out. Bubbles never pause.

#include "level/tasks/entities/MapEntity.h"

namespace platform::engine {
class Animator;
}

namespace level {

class Bubble : public MapEntity {
public:
    using InjectBase = MapEntity;

    struct Settings {
        float Time1 = 0.0f;
        float Time2 = 0.0f;
        float Speed = 1.0f;

        float GetRandomTime() const;
    };

    Settings _settings;

    void Construct(platform::engine::Animator* animator);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;

private:
    float _timeout = -1.0f;
    platform::engine::Animator* _animator = nullptr;
};

void DescribeFields(platform::engine::FieldVisitor& fields, Bubble::Settings& settings);

}  // namespace level
