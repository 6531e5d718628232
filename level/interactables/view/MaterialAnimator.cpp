/*
 * Drives shader floats of a set of renderers with tweens that write through property blocks. The
 * constructor filters the renderers and builds parallel lists, so one index addresses the block,
 * the renderer, the sequence and the busy flag of the same entry. Each punch or flashing call
 * builds a sequence from FloatTo tweens and hands it to Occupy, which marks the entry busy until
 * the sequence is killed. SetAlpha bypasses that slot and may run in the middle of an animation.
 */
#include "level/interactables/view/MaterialAnimator.h"

#include "platform/engine/render/Color.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Vector4.h"
#include "platform/tween/Tween.h"

namespace level {

using platform::engine::Renderer;
using platform::tween::Sequence;
using platform::tween::Tween;

MaterialAnimator::MaterialAnimator(std::vector<Renderer*> renderers) {
    for (Renderer* renderer : renderers) {
        // Null entries and materials without the flash property are dropped here, so indices
        // follow the kept renderers and not the list passed in.
        if (renderer == nullptr || !renderer->sharedMaterial()->HasProperty(_flashHash)) continue;
        platform::engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        _propertyBlocks.push_back(block);
        _renderers.emplace_back(renderer);
    }
    _sequences.resize(_renderers.size());
    _busy.assign(_renderers.size(), false);
}

MaterialAnimator::~MaterialAnimator() {
    *_alive = false;
    // The alive flag is already down at this point, so kill callbacks return without touching
    // _busy.
    for (auto& sequence : _sequences) sequence.Kill();
}

void MaterialAnimator::SetFloat(std::size_t i, const std::string& property, float value) {
    Renderer* renderer = _renderers[i].Get();
    if (renderer == nullptr) return;
    // The block is read back from the renderer before the write, because setting a block replaces
    // the whole of it; values written by others since the last call would otherwise be lost.
    renderer->GetPropertyBlock(_propertyBlocks[i]);
    _propertyBlocks[i].SetFloat(property, value);
    renderer->SetPropertyBlock(_propertyBlocks[i]);
}

float MaterialAnimator::GetFloat(std::size_t i, const std::string& property) const {
    // Reads the cached block, not the renderer, so a tween starts from the value last stored or
    // fetched there.
    return _propertyBlocks[i].GetFloat(property);
}

platform::tween::TweenRef MaterialAnimator::FloatTo(std::size_t i, const std::string& property, float end,
                                                    float duration) {
    // Callers must have checked that renderer i still exists: it is dereferenced here for the
    // tween's target. The setter checks again on every step, since the renderer can vanish while
    // the tween runs.
    Renderer* renderer = _renderers[i].Get();
    return Tween::To([this, i, property] { return GetFloat(i, property); },
                     [this, i, property](float value) { SetFloat(i, property, value); }, end, duration)
        .SetTarget(renderer->gameObject());
}

void MaterialAnimator::Occupy(std::size_t i, Sequence sequence) {
    _busy[i] = true;
    std::weak_ptr<bool> alive = _alive;
    // The callback holds only a weak reference to the flag, so a sequence that outlives the
    // animator finds it expired or false and leaves the freed object alone.
    _sequences[i] = sequence.OnKill([this, alive, i] {
        if (!alive.expired() && *alive.lock()) _busy[i] = false;
    });
}

void MaterialAnimator::PunchHighlight() {
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        Renderer* renderer = _renderers[i].Get();
        if (renderer == nullptr || !IsFree(i)) continue;
        const auto bounds = renderer->bounds();
        const auto c = bounds.center;
        const auto e = bounds.extents;
        renderer->GetPropertyBlock(_propertyBlocks[i]);
        // The vector holds the lower corner measured in sprite sizes, then the full size. With
        // center x 3 and extent x 1 this gives (3 - 1) / 2 = 1 and a width of 2. A zero extent
        // yields 0 instead of a division by zero.
        _propertyBlocks[i].SetVector(_spriteBoundsHash,
                                     platform::engine::Vector4(e.x != 0 ? (c.x - e.x) / (2 * e.x) : 0,
                                                               e.y != 0 ? (c.y - e.y) / (2 * e.y) : 0, 2 * e.x, 2 * e.y));
        // The start values must be in the block before the tweens run, as their getters read it: U
        // then goes from 0 to -0.2 and V from 0.5 to -0.5. Visibility is not preset and starts
        // from its current value.
        _propertyBlocks[i].SetFloat(_highlightUHash, 0);
        _propertyBlocks[i].SetFloat(_highlightVHash, 0.5f);
        _propertyBlocks[i].SetFloat(_flashHash, 0);
        renderer->SetPropertyBlock(_propertyBlocks[i]);
        Sequence sequence = Tween::Sequence()
                                .Insert(0, FloatTo(i, _highlightVisibilityHash, 0.7f, 0.5f))
                                .Insert(0.5f, FloatTo(i, _highlightVisibilityHash, 0, 0.5f))
                                .Insert(0, FloatTo(i, _highlightUHash, -0.2f, 1))
                                .Insert(0, FloatTo(i, _highlightVHash, -0.5f, 1))
                                .Insert(0, FloatTo(i, _flashHash, 0.15f, 0.5f))
                                .Insert(0.5f, FloatTo(i, _flashHash, 0, 0.5f));
        Occupy(i, sequence);
    }
}

void MaterialAnimator::PunchFlash() {
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (_renderers[i].Get() == nullptr || !IsFree(i)) continue;
        Occupy(i, Tween::Sequence().Append(FloatTo(i, _flashHash, 0.7f, 0.15f)).Append(FloatTo(i, _flashHash, 0, 0.15f)));
    }
}

void MaterialAnimator::StartFlashing() {
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (_renderers[i].Get() == nullptr || !IsFree(i)) continue;
        // One cycle takes 0.5 + 0.5 = 1 second and repeats without end, so the slot stays taken
        // and both punches skip this renderer until the flashing is stopped.
        Sequence sequence = Tween::Sequence()
                                .Append(FloatTo(i, _flashHash, 0.35f, 0.5f))
                                .Append(FloatTo(i, _flashHash, 0, 0.5f))
                                .SetLoops(-1);
        Occupy(i, sequence);
        _sequencesFlashing.push_back(_sequences[i]);
    }
}

void MaterialAnimator::StopFlashing() {
    // Killing comes first because it releases the slots; the loop below resets only free entries.
    // A renderer busy with a punch keeps its flash value and its animation.
    for (auto& sequence : _sequencesFlashing) sequence.Kill(true);
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (IsFree(i)) SetFloat(i, _flashHash, 0);
    }
    _sequencesFlashing.clear();
}

void MaterialAnimator::SetAlpha(float alpha) {
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        Renderer* renderer = _renderers[i].Get();
        if (renderer == nullptr) continue;
        renderer->GetPropertyBlock(_propertyBlocks[i]);
        _propertyBlocks[i].SetColor("_Color", platform::engine::Color(1, 1, 1, alpha));
        renderer->SetPropertyBlock(_propertyBlocks[i]);
    }
}

}  // namespace level
