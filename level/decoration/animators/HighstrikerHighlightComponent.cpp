/*
 * Runs two endless tween sequences side by side, one calling the state controller and one fading
 * the sprite. OnEnable starts both together and OnDisable kills both, so each enabling begins a
 * fresh cycle. The sequences are linked only by their equal total length.
 */
#include "level/decoration/animators/HighstrikerHighlightComponent.h"

#include "level/interactables/controller/StateController.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace level {

void HighstrikerHighlightComponent::Awake() {
    _renderer = GetComponent<platform::engine::SpriteRenderer>();
    Hide();
}

void HighstrikerHighlightComponent::Hide() {
    if (_renderer != nullptr) _renderer->SetColor(platform::engine::Color(1, 1, 1, 0));
}

void HighstrikerHighlightComponent::OnEnable() {
    if (_renderer == nullptr) _renderer = GetComponent<platform::engine::SpriteRenderer>();
    if (_renderer == nullptr) return;
    // Finishes tweens still running on the renderer, so they do not compete with the new fades.
    platform::tween::Complete(*_renderer);
    // With Length 2 the call comes 0.8 s into each 2 s cycle.
    _sequence = platform::tween::Tween::Sequence()
                    .AppendInterval(0.4f * Length)
                    .AppendCallback([this] {
                        if (_stateController != nullptr) _stateController->NotifyCanProvideResources(false);
                    })
                    .AppendInterval(0.6f * Length)
                    .SetLoops(-1)
                    .SetTarget(gameObject());
    // These steps add up to Length, as those above do (0.8 + 0.4 + 0.8 = 2 for Length 2); changing
    // one sum alone would make the two drift apart.
    _sequence2 = platform::tween::Tween::Sequence()
                     .Append(platform::tween::DOFade(*_renderer, 1.0f, 0.4f * Length))
                     .Append(platform::tween::DOFade(*_renderer, 0.0f, 0.2f * Length))
                     .AppendInterval(0.4f * Length)
                     .SetLoops(-1)
                     .SetTarget(gameObject());
}

void HighstrikerHighlightComponent::OnDisable() {
    _sequence.Kill();
    _sequence2.Kill();
    // A killed fade leaves the alpha wherever it was, so it is set back to zero here.
    Hide();
}

void HighstrikerHighlightComponent::OnDestroy() {
    _sequence.Kill();
    _sequence2.Kill();
}

void HighstrikerHighlightComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Length", Length);
}

}  // namespace level
