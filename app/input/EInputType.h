#pragma once
// What a pointer target is; the hit test orders providers by this value.

namespace app {

enum class EInputType : int { Simple = 0, Droppable = 1, Worker = 2 };

}  // namespace app
