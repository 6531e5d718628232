/*
 * Replays an animator state at random intervals. Construct draws the first wait, and Update counts
 * it down, plays and draws the next.
 */
#include "level/decoration/ambient/Bubble.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"

namespace level {

float Bubble::Settings::GetRandomTime() const { return platform::random::GlobalRandom::Get().Range(Time1, Time2); }

void Bubble::Construct(platform::engine::Animator* animator) {
    _animator = animator;
    if (_animator != nullptr) _animator->SetSpeed(_settings.Speed);
    // Without this draw the field's initial -1 would make the first Update play at once.
    _timeout = _settings.GetRandomTime();
}

void Bubble::Update() {
    // A wait of 1.0 with frames of 0.4 s runs 0.6, 0.2, -0.2, and the fourth Update plays.
    // Overshoot is not carried into the next wait.
    if (_timeout <= 0.0f) {
        if (_animator != nullptr) _animator->Play("Bubbles");
        _timeout = _settings.GetRandomTime();
    } else {
        _timeout -= platform::engine::Time::deltaTime();
    }
}

void Bubble::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("_settings", _settings);
}

void DescribeFields(platform::engine::FieldVisitor& fields, Bubble::Settings& settings) {
    fields.Field("Time1", settings.Time1);
    fields.Field("Time2", settings.Time2);
    fields.Field("Speed", settings.Speed);
}

}  // namespace level
