#pragma once
// Stand-in until the developer tools are built: keeps the markers as data
// (nothing is drawn) so that callers and tests can read what would show.

#include "devtools/IVisualDebugManager.h"
#include "platform/di/Inject.h"

#include <map>
#include <string>

namespace devtools {

class VisualDebugManager final : public IVisualDebugManager {
public:
    using Interfaces = platform::di::Interfaces<IVisualDebugManager>;

    struct Marker {
        platform::engine::Vector3 Position;
        std::string Label;
        platform::engine::Color Color;
        bool IsPoint = false;
    };

    void DebugPoint(std::string_view index, const platform::engine::Vector3& position, std::string_view label,
                    const platform::engine::Color& color) override {
        _markers.insert_or_assign(std::string(index), Marker{position, std::string(label), color, true});
    }
    void DebugLabel(std::string_view index, const platform::engine::Vector3& position,
                    std::string_view label) override {
        _markers.insert_or_assign(std::string(index), Marker{position, std::string(label), {}, false});
    }
    void Clear() override { _markers.clear(); }

    // In key order.
    const std::map<std::string, Marker, std::less<>>& Markers() const { return _markers; }

private:
    std::map<std::string, Marker, std::less<>> _markers;
};

}  // namespace devtools
