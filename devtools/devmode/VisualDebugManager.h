#pragma once
// Debugging aids drawn into the level's world: labels and coloured points,
// each under a text key (labels and points have separate keys). Drawing a
// key again moves, relabels and recolours its marker, so a caller that
// redraws on every recomputation reuses its markers. Markers come from the
// two pools and stay until Clear returns them (labels first, then points).
// Bound in the level scene by VisualDebugManagerInstaller while developer
// mode is on; the path search draws through it when asked to.

#include "devtools/IVisualDebugManager.h"
#include "devtools/devmode/DebugPoint.h"
#include "devtools/devmode/DebugTextItem.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace devtools {

class VisualDebugManager final : public IVisualDebugManager {
public:
    using Interfaces = platform::di::Interfaces<IVisualDebugManager>;
    using Inject = platform::di::Inject<DebugTextItem::Pool&, DebugPoint::Pool&>;
    VisualDebugManager(DebugTextItem::Pool& debugTextItemPool, DebugPoint::Pool& debugPointPool)
        : _debugTextItemPool(debugTextItemPool), _debugPointPool(debugPointPool) {}

    void DebugPoint(std::string_view index, const platform::engine::Vector3& position, std::string_view label,
                    const platform::engine::Color& color) override;
    void DebugLabel(std::string_view index, const platform::engine::Vector3& position,
                    std::string_view label) override;
    void Clear() override;

    // The markers shown now, by key (a marker whose object was destroyed
    // with its scene is gone).
    devtools::DebugPoint* FindPoint(std::string_view key) const;
    DebugTextItem* FindLabel(std::string_view key) const;
    int PointCount() const { return static_cast<int>(_points.size()); }
    int LabelCount() const { return static_cast<int>(_labels.size()); }

private:
    DebugTextItem::Pool& _debugTextItemPool;
    DebugPoint::Pool& _debugPointPool;
    std::map<std::string, platform::engine::ObjectRef<DebugTextItem>, std::less<>> _labels;
    std::map<std::string, platform::engine::ObjectRef<devtools::DebugPoint>, std::less<>> _points;
};

}  // namespace devtools
