#pragma once
// A window was opened: the global canvas switches each of its child canvases
// off and at once on again, so they redraw in the new order.

namespace ui {

struct CanvasUpdateSignal {};

}  // namespace ui
