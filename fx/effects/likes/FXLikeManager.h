#pragma once
// Likes (or the streak's done marks) that fly from a world position to a
// fixed point in the upper left of the screen (0.2 x width, 0.7 x height,
// fixed when the manager is made), one every 0.12 s, each a little longer
// than the one before, and stay there grown to 3. The show is a routine for
// the caller's runner; the likes are never returned. Main thread only.

#include "fx/effects/likes/FXLike.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <vector>

namespace ui {
class UIGlobalCanvas;
}

namespace fx {

class FXLikeManager {
public:
    using Inject = platform::di::Inject<FXLike::Pool&, ui::UIGlobalCanvas*>;
    FXLikeManager(FXLike::Pool& itemPool, ui::UIGlobalCanvas* uiGlobalCanvas);

    // endAction runs when each like lands; startAction as each starts.
    platform::routines::Routine Show(platform::engine::Vector3 startPosition, int count, std::function<void()> endAction,
                                     std::function<void()> startAction = {}, bool isLike = true);

    platform::engine::Vector3 Point() const { return _point; }
    int RunningSequences() const { return static_cast<int>(_sequences.size()); }

private:
    FXLike::Pool& _itemPool;
    ui::UIGlobalCanvas* _uiGlobalCanvas;
    std::vector<platform::engine::ObjectRef<FXLike>> _droppables;
    std::vector<platform::tween::Sequence> _sequences;
    platform::engine::Vector3 _point;
};

}  // namespace fx
