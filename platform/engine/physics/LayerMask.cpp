/*
 * Keeps the 32 layer names in a table of the current Host, so lookups and renames follow whichever
 * host is current.
 */
#include "platform/engine/physics/LayerMask.h"

#include "platform/engine/detail/HostImpl.h"

#include <stdexcept>

namespace platform::engine {

namespace {
std::array<std::string, 32>& Names() { return Host::Current().Internal().layerNames; }
void Check(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " is not 0..31");
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        // With duplicate names the lowest layer wins.
        if (names[i] == name) return i;
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    Check(layer);
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    Check(layer);
    Names()[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // "Default" and "Water" on layers 0 and 4 give 1 | 16 = 17.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace platform::engine
