/*
 * Keeps two maps from text key to marker, one for labels and one for points, each fed by its own
 * pool. Both drawing calls look up or spawn the marker through one shared template and then
 * overwrite its properties, so a new and a reused marker end up the same. The maps hold object
 * references that can go empty, so each reader checks what Get returns.
 */
#include "devtools/devmode/VisualDebugManager.h"

namespace devtools {

namespace {

// The live marker under the key, spawned when there is none (or its object
// went with its scene).
template <class TItem, class TPool, class TMap>
TItem& VisualDebugMarker(TMap& markers, TPool& pool, std::string_view key) {
    auto found = markers.find(key);
    if (found == markers.end()) {
        // A new key starts with an empty reference, so it takes the same spawn path below as a key
        // whose object is gone. The entry is reused in that second case, and the count of markers
        // does not grow.
        found = markers.emplace(std::string(key), platform::engine::ObjectRef<TItem>()).first;
    }
    TItem* item = found->second.Get();
    if (item == nullptr) {
        item = pool.Spawn();
        found->second = platform::engine::ObjectRef<TItem>(item);
    }
    return *item;
}

template <class TPool, class TMap>
void VisualDebugReturnAll(TMap& markers, TPool& pool) {
    for (auto& [key, marker] : markers) {
        // A marker that was destroyed has nothing to give back to the pool; its entry just goes
        // with the clear below.
        if (auto* item = marker.Get()) pool.Despawn(item);
    }
    markers.clear();
}

}  // namespace

void VisualDebugManager::DebugPoint(std::string_view index, const platform::engine::Vector3& position,
                                    std::string_view label, const platform::engine::Color& color) {
    devtools::DebugPoint& point = VisualDebugMarker<devtools::DebugPoint>(_points, _debugPointPool, index);
    point.SetPosition(position);
    point.SetText(std::string(label));
    point.SetColor(color);
}

void VisualDebugManager::DebugLabel(std::string_view index, const platform::engine::Vector3& position,
                                    std::string_view label) {
    DebugTextItem& item = VisualDebugMarker<DebugTextItem>(_labels, _debugTextItemPool, index);
    item.SetPosition(position);
    item.SetText(std::string(label));
}

void VisualDebugManager::Clear() {
    VisualDebugReturnAll(_labels, _debugTextItemPool);
    VisualDebugReturnAll(_points, _debugPointPool);
}

devtools::DebugPoint* VisualDebugManager::FindPoint(std::string_view key) const {
    // The map compares with std::less<>, so the lookup takes the view without building a string.
    auto found = _points.find(key);
    return found == _points.end() ? nullptr : found->second.Get();
}

DebugTextItem* VisualDebugManager::FindLabel(std::string_view key) const {
    auto found = _labels.find(key);
    return found == _labels.end() ? nullptr : found->second.Get();
}

}  // namespace devtools
