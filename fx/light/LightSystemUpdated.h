#pragma once
// Level-wide: the lighting changed (a light was registered, or an object
// that may have moved into or out of a light asks its handlers to look again).

namespace fx {

struct LightSystemUpdated {};

}  // namespace fx
