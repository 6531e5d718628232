#pragma once
// A plant that sways in the wind: at creation it may get a random darker
// tint, a random scale and a mirror; every frame its sprite's own material
// gets "_Skew" = sin(real time) x SkewAmount, so all plants sway in step. It
// stands still while the game is paused, except in Victory and PreGameplay.
// A plant without a sprite never sways.

#include "level/tasks/entities/MapEntity.h"

namespace app {
class IGameStateSource;
class GamePauseManager;
}
namespace platform::engine {
class Material;
class SpriteRenderer;
}

namespace level {

class Plant : public MapEntity {
public:
    using InjectBase = MapEntity;

    float ScaleAmount = 1.0f;
    float RndScaleAmount = 0.0f;
    float RndColorAmount = 0.0f;
    bool IsRndFlip = false;
    float SkewAmount = 2.0f;

    void Construct(app::GamePauseManager& gamePauseManager, app::IGameStateSource& gameManager,
                   platform::engine::SpriteRenderer* spriteRenderer);
    bool IsNull() const { return _isNull; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnAwake() override;
    void Tick() override;

private:
    app::IGameStateSource* _gameManager = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    platform::engine::SpriteRenderer* _spriteRenderer = nullptr;
    platform::engine::Material* _material = nullptr;
    bool _isNull = false;
};

}  // namespace level
