#pragma once
// A pterodactyl that crosses the sky now and then: it rests for a random
// time, then flies straight from one border segment to the other (Direction
// Left: from the right border to the left), and rests again where it landed.
// It stands still while the game is paused, except in Victory and
// PreGameplay.

#include "core/text/EnumInfo.h"
#include "level/tasks/entities/MapEntity.h"
#include "platform/engine/transform/Vector3.h"

namespace app {
class IGameStateSource;
class GamePauseManager;
}
namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class Pterodactyl : public MapEntity {
public:
    using InjectBase = MapEntity;

    enum class EDirection : int { Left = 0, Right = 1 };
    enum class EState : int { Stay = 0, Fly = 1 };

    struct Settings {
        float Time1 = 0.0f;
        float Time2 = 0.0f;
        platform::engine::Vector3 LeftBorder1;
        platform::engine::Vector3 LeftBorder2;
        platform::engine::Vector3 RightBorder1;
        platform::engine::Vector3 RightBorder2;

        float GetRandomTime() const;
        platform::engine::Vector3 GetPointOnLeftBorder() const;
        platform::engine::Vector3 GetPointOnRightBorder() const;
        static platform::engine::Vector3 BetweenTwoVectors(const platform::engine::Vector3& a,
                                                           const platform::engine::Vector3& b);
    };

    EDirection Direction = EDirection::Left;
    Settings Setting;
    float Speed = 15.0f;

    void Construct(app::GamePauseManager& gamePauseManager, app::IGameStateSource& gameManager,
                   platform::engine::SpriteRenderer* spriteRenderer, platform::anim::SkeletonAnimation* skeletonAnimation);
    void Stay();
    void Fly();
    EState GetState() const { return _state; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnAwake() override { Stay(); }
    void Tick() override;

private:
    app::IGameStateSource* _gameManager = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    platform::engine::SpriteRenderer* _spriteRenderer = nullptr;
    platform::anim::SkeletonAnimation* _skeletonAnimation = nullptr;
    platform::engine::Vector3 _targetPosition;
    platform::engine::Vector3 _startPosition;
    float _currentTime = 0.0f;
    float _epsilon = 0.1f;
    EState _state = EState::Stay;
};

void DescribeFields(platform::engine::FieldVisitor& fields, Pterodactyl::Settings& settings);

}  // namespace level

CORE_ENUM_MEMBERS(level::Pterodactyl::EDirection, Left, Right)
