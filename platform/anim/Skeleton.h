#pragma once
// The pose-independent state of one skeleton instance: its skin, flips and tint.

#include "platform/anim/SkeletonData.h"
#include "platform/engine/render/Color.h"

#include <string>
#include <string_view>

namespace platform::anim {

class Skeleton {
public:
    explicit Skeleton(const SkeletonData* data = nullptr) : _data(data) {}

    const SkeletonData* data() const { return _data; }
    // Empty: the default skin.
    const std::string& skinName() const { return _skinName; }
    // Throws SkeletonException for a skin the data does not have.
    void SetSkin(std::string_view name);
    float scaleX() const { return _scaleX; }
    void SetScaleX(float scale) { _scaleX = scale; }
    bool flipX() const { return _scaleX < 0.0f; }
    void SetFlipX(bool flip) { _scaleX = flip ? -1.0f : 1.0f; }
    // The tint of the whole skeleton (its alpha fades it); white by default.
    const engine::Color& color() const { return _color; }
    void SetColor(const engine::Color& color) { _color = color; }

private:
    const SkeletonData* _data;
    std::string _skinName;
    float _scaleX = 1.0f;
    engine::Color _color = engine::Color::white();
};

}  // namespace platform::anim
