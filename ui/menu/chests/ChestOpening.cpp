/*
 * Sets a chest's animation and ties the spotlight and a continuation to its track entry. Play
 * hooks the entry's Complete and End, and both lead to Cancel, which empties the fields; Finish
 * runs the continuation after that. The skeleton owns the entry, so Cancel reaches it only through
 * LiveEntry.
 */
#include "ui/menu/chests/ChestOpening.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonException.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"

namespace ui {

platform::anim::TrackEntry* SetChestAnimation(platform::anim::SkeletonAnimation* skeleton, const std::string& name,
                                              bool loop) {
    if (skeleton == nullptr || name.empty()) return nullptr;
    if (!skeleton->valid()) skeleton->Initialize(false);
    if (!skeleton->valid()) return nullptr;
    try {
        return &skeleton->animationState()->SetAnimation(0, name, loop);
    } catch (const platform::anim::SkeletonException&) {
        return nullptr;
    }
}

platform::anim::TrackEntry* ChestOpening::LiveEntry() const {
    platform::anim::SkeletonAnimation* skeleton = _skeleton.Get();
    if (_entry == nullptr || skeleton == nullptr || !skeleton->valid()) return nullptr;
    // Compares the pointers without reading through _entry, which may already be freed.
    return skeleton->animationState()->GetCurrent(0) == _entry ? _entry : nullptr;
}

void ChestOpening::Play(platform::anim::SkeletonAnimation& skeleton, platform::anim::TrackEntry& entry,
                        CircleFadeUpperground* circleFade, std::function<void()> done) {
    // Hides the previous spotlight before the new one is shown, and drops the previous
    // continuation.
    Cancel();
    _entry = &entry;
    _skeleton = &skeleton;
    _circleFade = circleFade;
    _done = std::move(done);
    skeleton.SetTimeScale(1.0f);
    if (circleFade != nullptr) circleFade->Show(skeleton.transform(), entry.animationEnd(), kFadeValue);
    entry.Complete = [this](platform::anim::TrackEntry&) { Finish(); };
    // A later animation on the track ends this one without its completion.
    entry.End = [this](platform::anim::TrackEntry&) { Cancel(); };
}

void ChestOpening::Finish() {
    // Moved out first because Cancel empties _done, and run last so that the continuation may
    // start another opening on this object.
    std::function<void()> done = std::move(_done);
    Cancel();
    if (done) done();
}

void ChestOpening::Cancel() {
    // Read before the fields are cleared. It does not depend on LiveEntry, so the spotlight is
    // hidden even when the skeleton has gone.
    const bool playing = _entry != nullptr;
    if (platform::anim::TrackEntry* entry = LiveEntry()) {
        entry->Complete = nullptr;
        entry->End = nullptr;
    }
    _entry = nullptr;
    _skeleton = nullptr;
    _done = nullptr;
    if (CircleFadeUpperground* fade = _circleFade.Get(); fade != nullptr && playing) fade->Hide(kHideSeconds);
    _circleFade = nullptr;
}

}  // namespace ui
