/*
 * Looks up animations and skins by exact name and builds the data from JSON. FromJson checks each
 * part before reading it and throws at the first bad one, so a caller gets complete data or none.
 * The top-level fields may each be missing, which leaves their part empty.
 */
#include "platform/anim/SkeletonData.h"

#include "platform/anim/SkeletonException.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::anim {

// Linear search, first match wins. The pointer goes into Animations, so changing that vector can
// invalidate it.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationData& animation : Animations) {
        if (animation.Name == name) return &animation;
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(Skins.begin(), Skins.end(), name) != Skins.end();
}

SkeletonData SkeletonData::FromJson(const nlohmann::json& document) {
    // Throws on every call, so code after a check can rely on it.
    auto fail = [](const std::string& what) { throw SkeletonException("skeleton data: " + what); };
    if (!document.is_object()) fail("not an object");
    SkeletonData data;
    if (auto it = document.find("name"); it != document.end()) {
        if (!it->is_string()) fail("'name' is not text");
        data.Name = it->get<std::string>();
    }
    if (auto it = document.find("skins"); it != document.end()) {
        if (!it->is_array()) fail("'skins' is not an array");
        for (const auto& skin : *it) {
            if (!skin.is_string()) fail("'skins' holds a non-text entry");
            data.Skins.push_back(skin.get<std::string>());
        }
    }
    if (auto it = document.find("animations"); it != document.end()) {
        if (!it->is_object()) fail("'animations' is not an object");
        for (const auto& [name, entry] : it->items()) {
            AnimationData animation;
            animation.Name = name;
            auto duration = entry.find("duration");
            // The order matters: find on a value that is no object gives end(), so "walk": 5 fails
            // here, and get runs only on a number.
            if (duration == entry.end() || !duration->is_number() || duration->get<float>() < 0.0f) {
                fail("animation '" + name + "': 'duration' must be a number of seconds >= 0");
            }
            animation.Duration = duration->get<float>();
            if (auto events = entry.find("events"); events != entry.end()) {
                if (!events->is_array()) fail("animation '" + name + "': 'events' is not an array");
                for (const auto& event : *events) {
                    auto time = event.find("time");
                    auto eventName = event.find("name");
                    if (time == event.end() || !time->is_number() || eventName == event.end() ||
                        !eventName->is_string()) {
                        fail("animation '" + name + "': an event needs a numeric 'time' and a text 'name'");
                    }
                    // Times are not compared with the duration: 1.5 in a 1 second animation loads,
                    // and UpdateTrack skips it while the window ends at 1.
                    animation.Events.push_back({time->get<float>(), eventName->get<std::string>()});
                }
                // Events may come in any order in the document; those at equal times keep theirs.
                std::stable_sort(animation.Events.begin(), animation.Events.end(),
                                 [](const auto& a, const auto& b) { return a.Time < b.Time; });
            }
            data.Animations.push_back(std::move(animation));
        }
    }
    return data;
}

}  // namespace platform::anim
