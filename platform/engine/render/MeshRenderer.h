#pragma once
// A mesh drawn with a material; the mesh itself is art, not modelled here.

#include "platform/engine/render/Renderer.h"

namespace platform::engine {

class MeshRenderer : public Renderer {};

}  // namespace platform::engine
