#pragma once
// The shader highlight sweeps over sprites and interface images. Each sweep is
// a routine on `self` that stops when `self` is deactivated or destroyed; it
// waits one frame, then writes the highlight properties by name into its
// targets' materials once per frame until the sweep has run its time, and
// ends by itself. A target whose material lacks "_HighlightTexture" (or, for
// sprites, whose renderer shows no sprite) is skipped for that frame; a target
// destroyed meanwhile is dropped.
//   Sprites: AnimateShaderHighlight(self, multiplier): one second of scaled
//     time over the active sprite renderers at or below `self`, each through
//     its own material copy; writes "_SpriteBounds" every frame.
//   Images: UIShaderHighlightInitialize(self) once (own material per image,
//     sprite bounds, visibility and U at 0), then AnimateUIShaderHighlight(self):
//     1 / 0.6 seconds, visibility back to 0 at the end.

namespace platform::engine {
class Behaviour;
class Component;
}  // namespace platform::engine

namespace core {

class Extensions {
public:
    static void AnimateShaderHighlight(platform::engine::Behaviour& self, float multiplier);
    static void UIShaderHighlightInitialize(platform::engine::Component& self);
    static void AnimateUIShaderHighlight(platform::engine::Behaviour& self);
};

}  // namespace core
