#pragma once
// Animates the shader values of an interactable's sprite renderers through
// per-renderer property blocks (the shared materials stay untouched): a
// highlight sweep, a flash, endless flashing and the transparency.
//
// Only renderers whose shared material has "_Flash" take part. Each has one
// animation slot: an animation starts on a renderer only while its slot is
// empty, and clears it when it completes. A renderer that is gone is skipped.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Renderer.h"
#include "platform/tween/Sequence.h"

#include <string>
#include <vector>

namespace level {

class MaterialAnimator {
public:
    explicit MaterialAnimator(std::vector<platform::engine::Renderer*> renderers);
    ~MaterialAnimator();
    MaterialAnimator(const MaterialAnimator&) = delete;
    MaterialAnimator& operator=(const MaterialAnimator&) = delete;

    // A one-second sweep of the highlight band with a faint flash.
    void PunchHighlight();
    // One quick flash (0.3 s).
    void PunchFlash();
    // Endless flashing on every free renderer; a busy one does not flash.
    void StartFlashing();
    // Ends the flashing; "_Flash" is 0 on every renderer that is then free.
    void StopFlashing();
    // "_Color" = white with that alpha on every animated renderer.
    void SetAlpha(float alpha);

    std::size_t AnimatedRendererCount() const { return _renderers.size(); }

private:
    // Applies a float of renderer i's block at once.
    void SetFloat(std::size_t i, const std::string& property, float value);
    float GetFloat(std::size_t i, const std::string& property) const;
    platform::tween::TweenRef FloatTo(std::size_t i, const std::string& property, float end, float duration);
    bool IsFree(std::size_t i) const { return !_busy[i]; }
    void Occupy(std::size_t i, platform::tween::Sequence sequence);

    std::vector<platform::engine::MaterialPropertyBlock> _propertyBlocks;
    std::vector<platform::engine::ObjectRef<platform::engine::Renderer>> _renderers;
    std::vector<platform::tween::Sequence> _sequences;
    std::vector<bool> _busy;
    std::vector<platform::tween::Sequence> _sequencesFlashing;
    std::vector<platform::tween::Sequence> _sequencesLighting;
    std::string _highlightUHash = "_HighlightU";
    std::string _highlightVHash = "_HighlightV";
    std::string _highlightVisibilityHash = "_HighlightVisibility";
    std::string _flashHash = "_Flash";
    std::string _spriteBoundsHash = "_SpriteBounds";
    // Guards the completion callbacks against a destroyed animator.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace level
