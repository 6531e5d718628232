/*
 * Runs one pooled icon, whose sprite and sound are asked for at spawn and answered by callbacks
 * that may run after the icon has been reused or destroyed. Each spawn and each despawn raises a
 * serial, and a sprite is set only if the serial it was asked under is still current. Both ways of
 * spawning go through the same reset first, then differ in how they name the sprite they want.
 */
#include "fx/effects/resources/FXDroppableResource.h"

#include "fx/audio/IAudioLoader.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace fx {

using level::EResourceType;

void FXDroppableResource::Construct(ui::IUIIconLocator* uiIconLocator, IAudioLoader* audioLoader) {
    _uiIconLocator = uiIconLocator;
    _audioLoader = audioLoader;
    _image = gameObject().GetComponentInChildren<platform::ui::Image>(true);
}

int FXDroppableResource::RandomResources(const level::ResourceStack& stack) {
    switch (stack.ResourceType) {
        case EResourceType::Food:
        case EResourceType::Wood:
        case EResourceType::Time: return platform::random::GlobalRandom::Get().Range(0, 5);
        default: return 0;
    }
}

// Colour and scale are written back because a pooled icon keeps whatever its last use left in
// them.
void FXDroppableResource::Show(platform::engine::Vector3 position) {
    ++_spawnSerial;
    gameObject().SetActive(true);
    transform().SetPosition(position);
    if (_image != nullptr) _image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// With a spawn at serial 1, a despawn to 2 and a respawn to 3, a sprite asked for under 1 no
// longer matches and is dropped, so the old picture can't replace the new one.
void FXDroppableResource::SetIconLater(const std::string& sprite, std::uint64_t spawn) {
    if (_spawnSerial != spawn || _image == nullptr) return;
    _image->SetSprite(sprite);
}

void FXDroppableResource::Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack, EType type) {
    Show(position);
    platform::engine::ObjectRef<FXDroppableResource> self(this);
    // Read after Show, which raises the serial; a value taken before it would never match and the
    // sprite would be refused.
    const std::uint64_t spawn = _spawnSerial;
    if (_audioLoader != nullptr) {
        _audioLoader->LoadResourcesAudioClipAsync(resourceStack.ResourceType, [self](platform::audio::AudioClipPtr clip) {
            if (FXDroppableResource* item = self.Get()) item->_clip = std::move(clip);
        });
    }
    if (_uiIconLocator == nullptr) return;
    auto set = [self, spawn](const std::string& sprite) {
        if (FXDroppableResource* item = self.Get()) item->SetIconLater(sprite, spawn);
    };
    const int look = RandomResources(resourceStack);
    if (type == EType::Golden) {
        _uiIconLocator->GetFlyingResourceGoldIconAsync(resourceStack.ResourceType, look, set);
    } else {
        _uiIconLocator->GetFlyingResourceIconAsync(resourceStack.ResourceType, look, set);
    }
}

void FXDroppableResource::Spawned(platform::engine::Vector3 position, const std::string& iconName) {
    Show(position);
    if (_uiIconLocator == nullptr) return;
    platform::engine::ObjectRef<FXDroppableResource> self(this);
    const std::uint64_t spawn = _spawnSerial;
    _uiIconLocator->GetIconToStringAsync(iconName, [self, spawn](const std::string& sprite) {
        if (FXDroppableResource* item = self.Get()) item->SetIconLater(sprite, spawn);
    });
}

// Raising the serial here also turns away sprites that arrive while the icon waits in its pool.
void FXDroppableResource::Despawned() { ++_spawnSerial; }

}  // namespace fx
