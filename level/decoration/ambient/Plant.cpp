/*
 * Sets up a plant's random look once and then drives its sway through the sprite's material.
 * OnAwake must find a sprite before the rest is done: it tints and scales the plant, then gives
 * the material the sprite's bounds and skew height that stay fixed from then on. Tick afterwards
 * rewrites only "_Skew", and does nothing when OnAwake has set _isNull.
 */
#include "level/decoration/ambient/Plant.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/decoration/ambient/DecorationPause.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/random/Random.h"

#include <cmath>

namespace level {

void Plant::Construct(app::GamePauseManager& gamePauseManager, app::IGameStateSource& gameManager,
                      platform::engine::SpriteRenderer* spriteRenderer) {
    _gamePauseManager = &gamePauseManager;
    _gameManager = &gameManager;
    _spriteRenderer = spriteRenderer;
}

void Plant::OnAwake() {
    // Replaces the renderer stored by Construct, even with null, so this lookup alone decides
    // whether the plant sways.
    _spriteRenderer = GetComponent<platform::engine::SpriteRenderer>();
    if (_spriteRenderer == nullptr || !_spriteRenderer->hasSprite()) {
        _isNull = true;
        return;
    }
    auto& random = platform::random::GlobalRandom::Get();
    if (RndColorAmount > 0.0f) {
        // With RndColorAmount 0.2 each channel is drawn separately from 0.8 to 1, so the hue
        // shifts a little as well as the brightness.
        const float r = random.Range(1.0f - RndColorAmount, 1.0f);
        const float g = random.Range(1.0f - RndColorAmount, 1.0f);
        const float b = random.Range(1.0f - RndColorAmount, 1.0f);
        _spriteRenderer->SetColor(platform::engine::Color(r, g, b, 1.0f));
    }
    if (RndScaleAmount > 0.0f) {
        // ScaleAmount 1 with RndScaleAmount 0.4 gives 0.8 to 1.2. ScaleAmount and IsRndFlip count
        // only inside this branch.
        const float s = random.Range(ScaleAmount - RndScaleAmount / 2.0f, ScaleAmount + RndScaleAmount / 2.0f);
        platform::engine::Vector3 scale(s, s, s);
        if (IsRndFlip && random.Range(0.0f, 1.0f) < 0.5f) scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
    _material = &_spriteRenderer->material();
    const platform::engine::Sprite sprite = _spriteRenderer->spriteData();
    const bool sized = sprite.textureWidth > 0.0f && sprite.textureHeight > 0.0f;
    // Sprites are drawn centred on their object: the pivot is the rectangle's middle.
    const float pivotY = sprite.textureRect.height / 2.0f;
    // A rectangle 100 high in a texture 400 high gives 50 / 400 = 0.125; the fallback avoids
    // dividing by zero.
    _material->SetFloat("_SkewHeight", sized ? pivotY / sprite.textureHeight : 0.5f);
    _material->SetVector("_SpriteBounds", sprite.NormalizedTextureRect());
    _material->SetFloat("_Skew", std::sin(platform::engine::Time::realtimeSinceStartup()) * SkewAmount);
}

void Plant::Tick() {
    if (_isNull || _material == nullptr) return;
    if (IsDecorationFrameSkipped(_gamePauseManager, _gameManager)) return;
    // The phase comes from the clock and is not accumulated, so after skipped frames the plant
    // rejoins the others in step.
    _material->SetFloat("_Skew", std::sin(platform::engine::Time::realtimeSinceStartup()) * SkewAmount);
}

void Plant::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("ScaleAmount", ScaleAmount);
    fields.Field("RndScaleAmount", RndScaleAmount);
    fields.Field("RndColorAmount", RndColorAmount);
    fields.Field("IsRndFlip", IsRndFlip);
    fields.Field("SkewAmount", SkewAmount);
}

}  // namespace level
