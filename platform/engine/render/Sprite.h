#pragma once
// A sprite as the renderers know it: its name, the texture it is cut from and
// its rectangle inside that texture, in pixels. A sprite known only by name
// (textureWidth or textureHeight not above 0) covers its whole texture. The
// border (left, bottom, right, top, in pixels of the texture) is the part of
// each edge that a sliced image keeps unstretched; zero: no slicing.

#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector4.h"

#include <string>

namespace platform::engine {

struct Sprite {
    std::string name;
    std::string texture;
    Rect textureRect;
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    Vector4 border{};

    // (x / W, y / H, width / W, height / H); (0, 0, 1, 1) without a texture size.
    Vector4 NormalizedTextureRect() const {
        if (!(textureWidth > 0.0f) || !(textureHeight > 0.0f)) return {0.0f, 0.0f, 1.0f, 1.0f};
        return {textureRect.x / textureWidth, textureRect.y / textureHeight, textureRect.width / textureWidth,
                textureRect.height / textureHeight};
    }
};

}  // namespace platform::engine
