#pragma once
// Makes `to` see as `from` does: its place and turn (world), orthographic
// size, aspect (fixed at `from`'s current one), clip planes, depth,
// background, culling mask, viewport rectangle and target texture. The
// caller changes what should differ afterwards (a larger size, another
// target, a layer mask).

namespace platform::engine {
class Camera;
}

namespace platform::render {

void CopyCamera(engine::Camera& to, const engine::Camera& from);

}  // namespace platform::render
