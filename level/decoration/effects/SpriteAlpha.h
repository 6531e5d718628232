#pragma once
// Sets a sprite's alpha at once, its colour otherwise kept; no sprite: nothing.

#include "platform/engine/render/SpriteRenderer.h"

namespace level {

inline void SetSpriteAlpha(platform::engine::SpriteRenderer* sprite, float alpha) {
    if (sprite == nullptr) return;
    platform::engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
}

}  // namespace level
