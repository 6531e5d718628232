#pragma once
// A rendered image as data (the headless stand-in for a render texture):
// its size, what was drawn into it, and the material passes applied to it
// since, in order. Two images are the same picture when all three agree.

#include "platform/engine/render/MaterialProperties.h"

#include <string>
#include <vector>

namespace platform::render {

struct RenderPass {
    std::string shader;
    engine::MaterialProperties properties;  // the material's values when it was applied

    bool operator==(const RenderPass& other) const {
        return shader == other.shader && properties.values() == other.properties.values();
    }
};

struct RenderImage {
    int width = 0;
    int height = 0;
    // What was drawn: a camera's object name, for a camera image.
    std::string content;
    std::vector<RenderPass> passes;

    bool operator==(const RenderImage& other) const = default;
};

}  // namespace platform::render
