#pragma once
// The pose-independent state of one skeleton instance: its skin and flips.

#include "platform/anim/SkeletonData.h"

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

private:
    const SkeletonData* _data;
    std::string _skinName;
    float _scaleX = 1.0f;
};

}  // namespace platform::anim
