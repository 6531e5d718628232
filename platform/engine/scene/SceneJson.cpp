/*
 * Converts JSON arrays or objects of numbers to vectors and colours through ReadNumbers. Each
 * from_json fills a local array with starting values, lets ReadNumbers overwrite what the JSON
 * gives, and assigns the result last, so a throw leaves the target unchanged.
 */
#include "platform/engine/scene/SceneJson.h"

namespace platform::engine {

namespace {
// Reads up to `count` numbers from an array or the named members of an object.
void ReadNumbers(const nlohmann::json& json, float* out, int minimum, int count, const char* const* names) {
    auto number = [](const nlohmann::json& n) {
        if (!n.is_number()) throw std::invalid_argument("expected a number, got " + n.dump());
        return scene_json::NumberOf<float>(n);
    };
    if (json.is_array()) {
        // The minimum binds arrays only; an object may leave out members, which keep their
        // starting values.
        if (static_cast<int>(json.size()) < minimum || static_cast<int>(json.size()) > count)
            throw std::invalid_argument("expected " + std::to_string(minimum) + " to " + std::to_string(count) +
                                        " numbers, got " + json.dump());
        for (std::size_t i = 0; i < json.size(); ++i) out[i] = number(json[i]);
        return;
    }
    if (json.is_object()) {
        for (const auto& [key, item] : json.items()) {
            int index = -1;
            // Only the first count names are compared, so "z" is unknown for a Vector2 although
            // the shared name table has it.
            for (int i = 0; i < count; ++i) {
                if (key == names[i]) index = i;
            }
            if (index < 0) throw std::invalid_argument("unknown member \"" + key + "\"");
            out[index] = number(item);
        }
        return;
    }
    throw std::invalid_argument("expected an array or object of numbers, got " + json.dump());
}
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
}  // namespace

void from_json(const nlohmann::json& json, Vector2& value) {
    // Starts from the current value, so {"y": 5} changes y and keeps x.
    float v[2] = {value.x, value.y};
    ReadNumbers(json, v, 2, 2, kXyzw);
    value = {v[0], v[1]};
}

void from_json(const nlohmann::json& json, Vector3& value) {
    // Starts from zero, not from the current value: [1, 2] gives (1, 2, 0).
    float v[3] = {0.0f, 0.0f, 0.0f};
    ReadNumbers(json, v, 2, 3, kXyzw);
    value = {v[0], v[1], v[2]};
}

void from_json(const nlohmann::json& json, Vector4& value) {
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    ReadNumbers(json, v, 4, 4, kXyzw);
    value = {v[0], v[1], v[2], v[3]};
}

void from_json(const nlohmann::json& json, Color& value) {
    // Alpha starts at 1, so [1, 0, 0] is an opaque red.
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    ReadNumbers(json, v, 3, 4, kRgba);
    value = {v[0], v[1], v[2], v[3]};
}

}  // namespace platform::engine
