/*
 * Runs the hammer icons from a map that holds, for each provider's address, its pooled sprite and
 * a striking flag. Show adds an entry; Hide and the end of a strike both go through Return, which
 * erases it and readies the sprite for the pool. The flag decides who gives the hammer back: while
 * it is set, Hide and a second Apply do nothing, and the strike's own timed callback calls Return.
 */
#include "fx/effects/signs/FXHammerManager.h"

#include "level/interactables/providers/IHammerBonusProvider.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Quaternion.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace fx {

void FXHammerManager::Show(level::IHammerBonusProvider& provider) {
    // A second spawn would overwrite the map entry, and the first sprite could no longer be
    // returned.
    if (IsShown(provider)) return;
    platform::engine::SpriteRenderer* sprite = _hammerPool.Spawn();
    platform::engine::Transform& transform = sprite->transform();
    const platform::engine::Vector3 at = provider.GetHammerBonusIconPosition();
    transform.SetPosition(at);
    _hammers[&provider] = Hammer{sprite, false};
    // The jump's target is the place the sprite already has, so the icon hops on the spot.
    platform::tween::Tween::Sequence()
        .Insert(0.0f, platform::tween::DOJump(transform, at, 0.5f, 2, 0.3f))
        .Insert(0.0f, platform::tween::DOFade(*sprite, 1.0f, 0.2f));
}

void FXHammerManager::Hide(level::IHammerBonusProvider& provider) {
    auto it = _hammers.find(&provider);
    if (it == _hammers.end() || it->second.Striking) return;  // a strike takes its hammer back itself
    Return(&provider);
}

void FXHammerManager::Return(const level::IHammerBonusProvider* provider) {
    auto it = _hammers.find(provider);
    if (it == _hammers.end()) return;
    platform::engine::SpriteRenderer* sprite = it->second.Sprite.Get();
    // Erased before the sprite is checked, so a provider whose sprite is gone can be shown a new
    // one.
    _hammers.erase(it);
    if (sprite == nullptr) return;
    // The jump and strike tweens act on the transform and the fade acts on the sprite, so both are
    // stopped; a leftover tween would disturb the sprite in its next use.
    platform::tween::Kill(sprite->transform());
    platform::tween::Kill(*sprite);
    // A strike ends 45 degrees away from the turn it began with, and the pool's Reinitialize does
    // nothing, so the turn is undone here.
    sprite->transform().SetRotation(platform::engine::Quaternion::identity());
    _hammerPool.Despawn(sprite);
}

void FXHammerManager::Apply(level::IHammerBonusProvider& provider, std::function<void()> callback) {
    auto it = _hammers.find(&provider);
    if (it == _hammers.end() || it->second.Striking) return;
    platform::engine::SpriteRenderer* sprite = it->second.Sprite.Get();
    if (sprite == nullptr) return;
    it->second.Striking = true;
    platform::engine::Transform& transform = sprite->transform();
    const platform::engine::Vector3 at = provider.GetHammerBonusIconPosition();
    // One unit up and half a unit to the left: from (3, 2, 0) the hammer rises to (2.5, 3, 0).
    const platform::engine::Vector3 up = at + platform::engine::Vector3{0, 1, 0} + platform::engine::Vector3{-1, 0, 0} * 0.5f;
    // The callback keeps just the address, which Return uses to find the map entry without calling
    // the provider.
    const level::IHammerBonusProvider* key = &provider;
    // Turns about z added to the turn it has now: +45 degrees, then -90.
    const platform::engine::Vector3 euler = transform.eulerAngles();
    // Both angles are measured from the turn at the start: from z = 10 the hammer swings to 55,
    // then strikes down to -35.
    const platform::engine::Vector3 swung{euler.x, euler.y, euler.z + 45.0f};
    const platform::engine::Vector3 struck{euler.x, euler.y, euler.z - 45.0f};
    constexpr auto kBeyond = platform::tween::RotateMode::FastBeyond360;
    platform::tween::Tween::Sequence()
        .Insert(0.0f, platform::tween::DORotate(transform, swung, 0.4f, kBeyond))
        .Insert(0.0f, platform::tween::DOPath(transform, {up}, 0.4f, platform::tween::PathType::CatmullRom, 10))
        .Insert(0.4f, platform::tween::DORotate(transform, struck, 0.2f, kBeyond))
        .Insert(0.4f, platform::tween::DOMove(transform, at, 0.2f))
        .InsertCallback(0.6f, [this, key, callback = std::move(callback)] {
            // The entry is erased before the callback runs, so the callback may call Show for the
            // same provider and get a new hammer.
            Return(key);
            if (callback) callback();
        });
}

bool FXHammerManager::IsStriking() const {
    for (const auto& [provider, hammer] : _hammers) {
        if (hammer.Striking) return true;
    }
    return false;
}

// The result is also nullptr when the entry exists but its sprite object is gone. A striking
// hammer is still found.
platform::engine::SpriteRenderer* FXHammerManager::GetHammer(const level::IHammerBonusProvider& provider) const {
    auto it = _hammers.find(&provider);
    return it != _hammers.end() ? it->second.Sprite.Get() : nullptr;
}

}  // namespace fx
