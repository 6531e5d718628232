/*
 * Draws a chest from values handed in by its owner: an idle animation, a progress bar with its
 * text, and a fade in or out. The three setters work independently and skip references that are
 * not set. Only the wanted visibility is remembered, and it decides whether a later call does
 * anything.
 */
#include "ui/menu/events/BriefingWindowChest.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIProgressBar.h"

#include <algorithm>
#include <exception>
#include <string>

namespace ui {

void BriefingWindowChest::SetAnimation(const meta::ChestAnimationSettings& settings) {
    platform::anim::SkeletonGraphic* graphic = _skeletonGraphic.Get();
    if (graphic == nullptr) return;
    // The set names its skeleton by asset; the graphic keeps the data its scene gave it.
    graphic->SetMaterialName(settings.Material);
    // Name and loop flag are set before Initialize, and the animation is then started explicitly
    // on track 0. An empty name skips that start.
    graphic->SetAnimationName(settings.IdleAnimationName);
    graphic->SetLoop(true);
    try {
        graphic->Initialize(true);
        if (graphic->valid() && !settings.IdleAnimationName.empty()) {
            graphic->animationState()->SetAnimation(0, settings.IdleAnimationName, true);
        }
    } catch (const std::exception&) {
        // A set naming an animation the skeleton lacks leaves the chest standing still.
    }
}

void BriefingWindowChest::SetProgress(int current, int maximum) {
    // The cast avoids integer division, which would turn 3 of 10 into 0. For 12 of 10 the bar
    // stops at 1 while the text still reads "12/10".
    const float fill = maximum > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f)
                                   : 0.0f;
    if (UIProgressBar* bar = _progressBar.Get()) bar->SetProgress(fill);
    if (platform::ui::Text* text = _progressText.Get()) {
        text->SetText(std::to_string(current) + "/" + std::to_string(maximum));
    }
}

void BriefingWindowChest::SetVisibility(bool visible, bool animated) {
    // The flag starts as true, so a first call asking for visible changes nothing and the scene's
    // alpha stays.
    if (visible == _isVisible) return;
    // Stored before the group is checked, so IsVisible answers correctly even without a canvas
    // group.
    _isVisible = visible;
    platform::ui::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return;
    const float alpha = visible ? 1.0f : 0.0f;
    if (!animated) {
        group->SetAlpha(alpha);
        return;
    }
    // Finishes a fade still running on this group, so two tweens do not write its alpha at once.
    // SetTarget below tags the new fade so that the next call can find it here.
    platform::tween::Complete(platform::tween::TweenTarget(group));
    platform::tween::DOFade(*group, alpha, kFadeSeconds).SetTarget(group);
}

void BriefingWindowChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_iconImage", _iconImage);
    fields.Field("_skeletonGraphic", _skeletonGraphic);
    fields.Field("_progressBar", _progressBar);
    fields.Field("_progressText", _progressText);
    fields.Field("_canvasGroup", _canvasGroup);
}

}  // namespace ui
