/*
 * Switches one pooled object between two skeleton graphics, with _state recording which one is in
 * use. Construct initializes both graphics, Reinitialize starts the dotted one from time zero,
 * NextState swaps to the solid one, and OnDespawned returns to None. Either graphic may be
 * missing, and the state still advances without it.
 */
#include "story/tutorials/TutorialStroke.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "ui/hud/bars/common/BarPlacement.h"

namespace story {

void TutorialStroke::Construct() {
    for (auto* graphic : {Solid.Get(), Dotted.Get()}) {
        if (graphic != nullptr) graphic->Initialize(false);
    }
    if (auto* solid = Solid.Get()) solid->gameObject().SetActive(false);
    if (auto* dotted = Dotted.Get()) dotted->gameObject().SetActive(true);
}

void TutorialStroke::Restart(platform::anim::SkeletonGraphic* graphic) {
    if (graphic == nullptr || graphic->animationState() == nullptr) return;
    // Rewinds track 0 in place, so the animation already set there plays again from its start; an
    // empty track is left alone.
    if (platform::anim::TrackEntry* track = graphic->animationState()->GetCurrent(0)) track->SetTrackTime(0);
}

void TutorialStroke::Reinitialize(platform::engine::Vector3 position, platform::engine::Vector3 scale) {
    ui::PlaceAtWorldPoint(*this, position);
    transform().SetLocalScale(scale);
    if (auto* solid = Solid.Get()) solid->gameObject().SetActive(false);
    if (auto* dotted = Dotted.Get()) {
        dotted->gameObject().SetActive(true);
        Restart(dotted);
    }
    _state = EState::Dotted;
    gameObject().SetActive(true);
}

void TutorialStroke::NextState() {
    // Repeated calls have no effect: after the first swap the state is Solid, and before a spawn
    // it is None.
    if (_state != EState::Dotted) return;
    if (auto* solid = Solid.Get()) {
        solid->gameObject().SetActive(true);
        Restart(solid);
    }
    if (auto* dotted = Dotted.Get()) dotted->gameObject().SetActive(false);
    _state = EState::Solid;
}

void TutorialStroke::OnDespawned() {
    gameObject().SetActive(false);
    // Reinitialize sets the scale again on the next spawn.
    transform().SetLocalScale({0, 0, 0});
    _state = EState::None;
}

void TutorialStroke::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Solid", Solid);
    fields.Field("Dotted", Dotted);
}

}  // namespace story
