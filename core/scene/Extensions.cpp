/*
 * Runs highlight sweeps by writing shader properties into the materials of sprites and interface
 * images. Each animate call gathers its targets once, as weak references, and hands them to a
 * routine that recomputes the properties from the elapsed fraction of the sweep on each frame. The
 * image sweep does not write sprite bounds, so the initialize call has to come before it, whereas
 * the sprite sweep writes the bounds itself.
 */
#include "core/scene/Extensions.h"

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/ui/graphics/Image.h"

#include <cmath>
#include <utility>
#include <vector>

namespace core {

namespace {

using platform::engine::Material;
using platform::engine::ObjectRef;
using platform::engine::SpriteRenderer;
using platform::engine::Time;
using platform::routines::NextFrame;
using platform::routines::Routine;
using platform::ui::Image;

constexpr const char* kHighlightTexture = "_HighlightTexture";
constexpr const char* kSpriteBounds = "_SpriteBounds";
constexpr const char* kHighlightVisibility = "_HighlightVisibility";
constexpr const char* kHighlightU = "_HighlightU";
constexpr const char* kHighlightV = "_HighlightV";

// Renderers are held weakly and their own material is fetched each frame, so
// a renderer destroyed or given a new material meanwhile is never written
// through a stale pointer.
Routine SpriteHighlight(std::vector<ObjectRef<SpriteRenderer>> targets, float multiplier) {
    co_await NextFrame();
    float timeLeft = 1.0f;
    float duration = 1.0f;
    while (timeLeft > 0.0f) {
        // Elapsed fraction of the sweep, from 0 towards 1. It follows scaled time, so a frame with
        // a zero delta repeats the same position.
        float f = 1.0f - timeLeft / duration;
        for (const ObjectRef<SpriteRenderer>& target : targets) {
            SpriteRenderer* renderer = target.Get();
            // Tested on each frame, so a renderer that has no sprite now can join the sweep later
            // if it gets one.
            if (renderer == nullptr || !renderer->hasSprite()) continue;
            Material& material = renderer->material();
            if (!material.HasProperty(kHighlightTexture)) continue;
            material.SetVector(kSpriteBounds, renderer->spriteData().NormalizedTextureRect());
            // A triangle over the sweep: 0 at f = 0, 0.5 at f = 0.25, the full `multiplier` at f =
            // 0.5, then back down. The highlight therefore fades in and out instead of popping.
            material.SetFloat(kHighlightVisibility, (1.0f - 2.0f * std::fabs(f - 0.5f)) * multiplier);
            // U drifts from 0 towards -0.2 while V runs from -0.5 towards 0.5, both scaled by
            // `multiplier`, which thus changes the travel as well as the brightness.
            material.SetFloat(kHighlightU, -0.2f * f * multiplier);
            material.SetFloat(kHighlightV, (f - 0.5f) * multiplier);
        }
        timeLeft -= Time::deltaTime();
        co_await NextFrame();
    }
}

// Calls `write` with the material of each live image that has a highlight texture.
template <class Write>
void ForHighlightMaterials(const std::vector<ObjectRef<Image>>& targets, Write&& write) {
    for (const ObjectRef<Image>& target : targets) {
        Image* image = target.Get();
        if (image == nullptr) continue;
        Material& material = image->material();
        if (material.HasProperty(kHighlightTexture)) write(material);
    }
}

// The image counterpart of SpriteHighlight: no multiplier, a longer path and a slower clock. The
// target list is taken by value because the coroutine outlives the call that starts it.
Routine UIHighlight(std::vector<ObjectRef<Image>> targets) {
    co_await NextFrame();
    float timeLeft = 1.0f;
    float duration = 1.0f;
    while (timeLeft > 0.0f) {
        float a = 1.0f - timeLeft / duration;
        ForHighlightMaterials(targets, [a](Material& material) {
            material.SetFloat(kHighlightVisibility, 1.0f - 2.0f * std::fabs(a - 0.5f));
            material.SetFloat(kHighlightU, -0.4f * a);
            // V goes from -0.5 towards 0.7, passing 0.1 at the midpoint, where visibility peaks.
            material.SetFloat(kHighlightV, 1.2f * a - 0.5f);
        });
        // Time is consumed at 0.6 of its normal rate, which stretches the one unit of `timeLeft`
        // to about 1.67 seconds.
        timeLeft -= 0.6f * Time::deltaTime();
        co_await NextFrame();
        // Runs after each wait. While the sweep goes on, the next pass overwrites the zero without
        // yielding in between; after the last pass the zero stays and leaves the highlight hidden.
        ForHighlightMaterials(targets, [](Material& material) { material.SetFloat(kHighlightVisibility, 0.0f); });
    }
}

template <class T>
std::vector<ObjectRef<T>> ActiveInChildren(const platform::engine::Component& self) {
    std::vector<ObjectRef<T>> refs;
    for (T* component : self.GetComponentsInChildren<T>()) refs.emplace_back(component);
    return refs;
}

}  // namespace

void Extensions::AnimateShaderHighlight(platform::engine::Behaviour& self, float multiplier) {
    // The list is fixed here: renderers added below `self` later do not join a running sweep.
    std::vector<ObjectRef<SpriteRenderer>> targets = ActiveInChildren<SpriteRenderer>(self);
    // Each renderer gets its own copy now, so objects sharing the material stay untouched.
    for (const ObjectRef<SpriteRenderer>& target : targets) target.Get()->material();
    platform::routines::StartRoutine(self, SpriteHighlight(std::move(targets), multiplier),
                                     platform::routines::RoutineLifetime::UntilDeactivated);
}

void Extensions::UIShaderHighlightInitialize(platform::engine::Component& self) {
    for (Image* image : self.GetComponentsInChildren<Image>()) {
        // A graphic holds its material by value: each image already has its own copy.
        Material& material = image->material();
        // An image without a sprite has no texture rectangle to read, so its bounds are left as
        // they are.
        if (image->hasSprite()) material.SetVector(kSpriteBounds, image->spriteData().NormalizedTextureRect());
        material.SetFloat(kHighlightVisibility, 0.0f);
        material.SetFloat(kHighlightU, 0.0f);
    }
}

void Extensions::AnimateUIShaderHighlight(platform::engine::Behaviour& self) {
    platform::routines::StartRoutine(self, UIHighlight(ActiveInChildren<Image>(self)),
                                     platform::routines::RoutineLifetime::UntilDeactivated);
}

}  // namespace core
