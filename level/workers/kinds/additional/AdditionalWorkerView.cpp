/*
 * Filters directions before the base view sees them: the switch has no default, so a value outside
 * its cases reaches no call.
 */
#include "level/workers/kinds/additional/AdditionalWorkerView.h"

namespace level {

void AdditionalWorkerView::SetDirection(eDirection direction) {
    switch (direction) {
        case eDirection::TopRight:
        case eDirection::BottomRight:
        case eDirection::Bottom:
        case eDirection::TopLeft:
        case eDirection::BottomLeft: WorkerView::SetDirection(direction); return;
    }
}

}  // namespace level
