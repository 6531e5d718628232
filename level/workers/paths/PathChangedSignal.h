#pragma once

namespace level {

// The walk graph or the set of objects standing on it changed; holders of
// reachability state recompute it. Declared by PathServiceInstaller.
struct PathChangedSignal {};

}  // namespace level
