#pragma once
// The data of one skeleton as the runtime needs it headless: its named
// animations (durations and timed named events) and the names of its skins.
// Art (bones, meshes) is not modelled.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform::anim {

struct AnimationEventData {
    float Time = 0.0f;
    std::string Name;
};

struct AnimationData {
    std::string Name;
    float Duration = 0.0f;
    // Sorted by time.
    std::vector<AnimationEventData> Events;
};

class SkeletonData {
public:
    std::string Name;
    std::vector<AnimationData> Animations;
    std::vector<std::string> Skins;

    // nullptr when it has no animation of that name.
    const AnimationData* FindAnimation(std::string_view name) const;
    bool HasSkin(std::string_view name) const;

    // {"name": "...", "skins": ["a", ...], "animations": {"walk": {"duration": 1,
    // "events": [{"time": 0.5, "name": "hit"}]}}}. Throws SkeletonException
    // naming the field on malformed data.
    static SkeletonData FromJson(const nlohmann::json& document);
};

}  // namespace platform::anim
