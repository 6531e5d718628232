#pragma once
// The production animation with a still picture: while the state does not
// produce, the skeletal animation's object is hidden and the sprite shown;
// the bar's start swaps them, then runs the animation as the producing
// handler does; the stop freezes it on its first frame and swaps back.
// Empty references take the first skeletal animation and the first sprite
// renderer on this object or below.

#include "level/interactables/states/handlers/SkeletonAnimationProducingHandler.h"

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class SkeletonAnimationAndSpriteProducingHandler : public SkeletonAnimationProducingHandler {
public:
    // Designer.
    platform::engine::SpriteRenderer* SpriteRenderer = nullptr;

protected:
    void FindReferences() override;
    void Start() override;
    void OnRestoreableTapStart(const ui::RoundBarStartSignal& signal) override;
    void OnRestoreableTapStop(const ui::RoundBarStopSignal& signal) override;

private:
    void ShowAnimation(bool show);
};

}  // namespace level
