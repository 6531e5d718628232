/*
 * Runs a two-state cycle, Stay and Fly, for a creature crossing between two border segments. Stay
 * draws a waiting time, Tick counts it down and calls Fly, and Fly picks new end points, jumps to
 * the start and turns the object along the path. Tick then moves it by Speed until it is close to
 * the target, where Stay begins again. Skipped frames change neither the countdown nor the
 * position, so a pause resumes exactly where it began.
 */
#include "level/decoration/ambient/Pterodactyl.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/decoration/ambient/DecorationPause.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/random/Random.h"

#include <cmath>

namespace level {

using platform::engine::Vector3;

float Pterodactyl::Settings::GetRandomTime() const { return platform::random::GlobalRandom::Get().Range(Time1, Time2); }

Vector3 Pterodactyl::Settings::BetweenTwoVectors(const Vector3& a, const Vector3& b) {
    // One weight serves all three axes, which keeps the point on the segment between a and b. With
    // v = 0.25, a.x = 0 and b.x = 8 the result is 0 * 0.25 + 8 * 0.75 = 6.
    const float v = platform::random::GlobalRandom::Get().Range(0.0f, 1.0f);
    return Vector3(a.x * v + b.x * (1 - v), a.y * v + b.y * (1 - v), a.z * v + b.z * (1 - v));
}

Vector3 Pterodactyl::Settings::GetPointOnLeftBorder() const { return BetweenTwoVectors(LeftBorder1, LeftBorder2); }

Vector3 Pterodactyl::Settings::GetPointOnRightBorder() const { return BetweenTwoVectors(RightBorder1, RightBorder2); }

void Pterodactyl::Construct(app::GamePauseManager& gamePauseManager, app::IGameStateSource& gameManager,
                            platform::engine::SpriteRenderer* spriteRenderer,
                            platform::anim::SkeletonAnimation* skeletonAnimation) {
    _gamePauseManager = &gamePauseManager;
    _gameManager = &gameManager;
    _spriteRenderer = spriteRenderer;
    _skeletonAnimation = skeletonAnimation;
    // The flip is set once here from Direction; Fly does not update it, so a later change of
    // Direction alters the path but not the flip.
    if (_skeletonAnimation != nullptr) _skeletonAnimation->SetInitialFlipX(Direction != EDirection::Left);
}

void Pterodactyl::Stay() {
    _state = EState::Stay;
    _currentTime = Setting.GetRandomTime();
}

// The angle is measured from left to right whatever the Direction: from (0, 0) to (10, 10) it is
// 45 degrees for both ways of flight.
void Pterodactyl::Fly() {
    const Vector3 right = Setting.GetPointOnRightBorder();
    const Vector3 left = Setting.GetPointOnLeftBorder();
    const bool toLeft = Direction == EDirection::Left;
    _startPosition = toLeft ? right : left;
    _targetPosition = toLeft ? left : right;
    transform().SetPosition(_startPosition);
    _state = EState::Fly;
    // The local x axis along the line from the left point to the right one.
    const float angle = std::atan2(right.y - left.y, right.x - left.x) * 180.0f / 3.14159265358979f;
    transform().SetLocalEulerAngles(Vector3(0, 0, angle));
}

void Pterodactyl::Tick() {
    if (IsDecorationFrameSkipped(_gamePauseManager, _gameManager)) return;
    const float dt = platform::engine::Time::deltaTime();
    if (_state == EState::Stay) {
        _currentTime -= dt;
        if (_currentTime < 0.0f) Fly();
        return;
    }
    Vector3 at = transform().position();
    const float dx = _targetPosition.x - at.x;
    const float dy = _targetPosition.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float step = Speed * dt;
    // Landing exactly on the target prevents overshooting it when a frame is long: at Speed 15 and
    // 0.02 s the step is 0.3. The zero test also keeps the division below defined.
    if (distance <= step || distance == 0.0f) {
        at.x = _targetPosition.x;
        at.y = _targetPosition.y;
    } else {
        at.x += dx / distance * step;
        at.y += dy / distance * step;
    }
    transform().SetPosition(at);
    const float rx = _targetPosition.x - at.x;
    const float ry = _targetPosition.y - at.y;
    // The distance is taken after the move, so rest starts in the same frame as the landing. It
    // ignores z, which the flight leaves at its starting value.
    if (std::sqrt(rx * rx + ry * ry) < _epsilon) Stay();
}

void Pterodactyl::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("Direction", Direction);
    fields.Field("Setting", Setting);
    fields.Field("Speed", Speed);
}

void DescribeFields(platform::engine::FieldVisitor& fields, Pterodactyl::Settings& settings) {
    fields.Field("Time1", settings.Time1);
    fields.Field("Time2", settings.Time2);
    fields.Field("LeftBorder1", settings.LeftBorder1);
    fields.Field("LeftBorder2", settings.LeftBorder2);
    fields.Field("RightBorder1", settings.RightBorder1);
    fields.Field("RightBorder2", settings.RightBorder2);
}

}  // namespace level
