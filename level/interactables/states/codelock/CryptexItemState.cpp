/*
 * Shows one symbol sprite at a time and moves between them with fades. SetState fades the current
 * one out, and the completion of that fade swaps the active object, starts the fade-in and runs
 * the caller's callback. Correct and Complete are both a switch to symbol 0 whose callback then
 * starts the blink or ends it. _currentState changes at the swap, so during the fade-out it still
 * names the old symbol.
 */
#include "level/interactables/states/codelock/CryptexItemState.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <utility>

namespace level {
namespace {

using platform::engine::Color;
using platform::engine::SpriteRenderer;

// One way of the blink; the next starts from its completion (the chain never
// completes its own tweens, so two chains cannot feed each other).
void BlinkStep(SpriteRenderer& sprite, float alpha) {
    SpriteRenderer* target = &sprite;
    // With alpha 0 the ways run to 0, then to 1 - 0 = 1, then to 0 again.
    platform::tween::DOFade(sprite, alpha, 0.4f).OnComplete([target, alpha] { BlinkStep(*target, 1.0f - alpha); });
}

}  // namespace

SpriteRenderer* CryptexItemState::SpriteOf(int index) const {
    if (index < 0 || index >= static_cast<int>(_states.size()) || _states[index] == nullptr) return nullptr;
    return _states[index]->GetComponent<SpriteRenderer>();
}

void CryptexItemState::Enter() {
    BaseState::Enter();
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (SpriteRenderer* sprite = SpriteOf(static_cast<int>(i))) sprite->SetColor(Color(1, 1, 1, 0));
        if (_states[i] != nullptr) _states[i]->SetActive(false);
    }
    _currentState = 0;
    if (!_states.empty() && _states[0] != nullptr) _states[0]->SetActive(true);
}

void CryptexItemState::SetState(int index, std::function<void()> done) {
    if (index < 0 || index >= static_cast<int>(_states.size())) return;
    auto show = [this, index, done = std::move(done)] {
        if (_currentState >= 0 && _currentState < static_cast<int>(_states.size()) && _states[_currentState] != nullptr) {
            _states[_currentState]->SetActive(false);
        }
        _currentState = index;
        if (_states[index] != nullptr) _states[index]->SetActive(true);
        if (SpriteRenderer* sprite = SpriteOf(index)) {
            platform::tween::Complete(*sprite);
            platform::tween::DOFade(*sprite, 1.0f, 0.2f);
        }
        if (done) done();
    };
    // Completing may finish an earlier switch and change the shown symbol.
    if (SpriteRenderer* shown = SpriteOf(_currentState)) platform::tween::Complete(*shown);
    // If a switch from 0 to 3 was still fading, it has just finished, so this second lookup finds
    // symbol 3 and the fade acts on the sprite now visible.
    SpriteRenderer* current = SpriteOf(_currentState);
    if (current == nullptr) {
        show();
        return;
    }
    platform::tween::DOFade(*current, 0.0f, 0.2f).OnComplete(std::move(show));
}

void CryptexItemState::Blink(SpriteRenderer& sprite, float alpha) {
    // Ends the fade-in that SetState has just begun, so a blink from Correct sets out from full
    // opacity.
    platform::tween::Complete(sprite);
    BlinkStep(sprite, alpha);
}

void CryptexItemState::Correct() {
    _isCorrect = true;
    SetState(0, [this] {
        if (SpriteRenderer* sprite = SpriteOf(_currentState)) Blink(*sprite, 0.0f);
    });
}

void CryptexItemState::Complete() {
    SetState(0, [this] {
        if (SpriteRenderer* sprite = SpriteOf(_currentState)) {
            // Killing without completing keeps the blink's callback from starting another way. It
            // also drops the fade-in begun a moment ago, which is why the colour is set by hand.
            platform::tween::Kill(*sprite, false);
            sprite->SetColor(Color(1, 1, 1, 1));
        }
    });
}

void CryptexItemState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_states", _states);
}

}  // namespace level
