/*
 * Keeps one pooled outline's scale, sprite image and transparency in step with what is asked of
 * it. Reinitialize compares the wanted look with the current one and, when needed, asks the icon
 * locator, whose answer comes through a callback. That callback checks that the outline still
 * exists and that the request number is still the latest. Looks answered empty go into a record
 * shared through the pool, which Reinitialize consults before asking.
 */
#include "fx/effects/outline/FXOutline.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/installers/ComicsSignals.h"

#include <algorithm>
#include <string>

namespace fx {

namespace {
// Packs the three values into one number: type in bits 0-7, thickness in 8-15, custom set in
// 16-31. Values 1, 2 and 3 give 0x00030201.
std::uint32_t OutlineLookKey(fx::EOutlineType type, level::EOutlineThickness thickness,
                             level::CustomOutlineType custom) {
    return (static_cast<std::uint32_t>(type) & 0xFFu) | ((static_cast<std::uint32_t>(thickness) & 0xFFu) << 8) |
           ((static_cast<std::uint32_t>(custom) & 0xFFFFu) << 16);
}
}  // namespace

void FXOutline::Pool::OnCreated(FXOutline* item) {
    ComponentMemoryPool::OnCreated(item);
    // Shared ownership lets a late answer be recorded even when the outline that asked is gone.
    item->_emptyImageLooks = _emptyImageLooks;
}

void FXOutline::Pool::OnDespawned(FXOutline* item) {
    item->Despawned();
    ComponentMemoryPool::OnDespawned(item);
}

void FXOutline::Construct(ui::IUIIconLocator* uiIconLocator, platform::signals::SignalBus& signalBus) {
    _spriteRenderer = GetComponentInChildren<platform::engine::SpriteRenderer>(true);
    _uiIconLocator = uiIconLocator;
    // Sizes are applied to this saved scale, not the current one, so they never compound: from 2,
    // size 1.5 gives 3 and a later size 1 gives 2.
    _initializedScale = transform().localScale();
    if (signalBus.IsDeclared<ui::ComicsOpenSignal>()) {
        _comicsOpen = signalBus.Subscribe<ui::ComicsOpenSignal>([this](const ui::ComicsOpenSignal&) { SetAlpha(0); });
    }
    if (signalBus.IsDeclared<ui::ComicsCloseSignal>()) {
        _comicsClose =
            signalBus.Subscribe<ui::ComicsCloseSignal>([this](const ui::ComicsCloseSignal&) { SetAlpha(1); });
    }
}

void FXOutline::Reinitialize(EOutlineType type, EOutlineThickness thickness,
                             level::CustomOutlineType customOutlineType, float size) {
    transform().SetLocalScale(_initializedScale * size);
    platform::engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    // A new outline starts as Green, Fat and None, so its first call can match too; it then asks
    // only if the sprite has no image.
    const bool same = type == _currentType && thickness == _currentThickness &&
                      customOutlineType == _currentOutlineType;
    if (same) {
        // Asking again while an answer is on its way, or after an empty one,
        // would only repeat the look-up on every show.
        if (_imageAnswer == ImageAnswer::Pending || _imageAnswer == ImageAnswer::Empty) return;
        if (sprite != nullptr && sprite->hasSprite()) return;
    }
    _currentType = type;
    _currentThickness = thickness;
    _currentOutlineType = customOutlineType;
    if (_uiIconLocator == nullptr) return;

    // Raised even when the shared record answers below, so an answer still on its way for the
    // previous look is dropped.
    const std::uint32_t request = ++_imageRequest;
    const std::uint32_t look = OutlineLookKey(type, thickness, customOutlineType);
    if (_emptyImageLooks != nullptr) {
        const std::vector<std::uint32_t>& empty = _emptyImageLooks->looks;
        if (std::find(empty.begin(), empty.end(), look) != empty.end()) {
            // Another outline of the pool was told there is none: as if answered now.
            _imageAnswer = ImageAnswer::Empty;
            // The sprite may still carry the previous look's image, which would be wrong for this
            // one.
            if (sprite != nullptr && sprite->hasSprite()) sprite->SetSprite(std::string());
            return;
        }
    }
    // Set before the locator is called: if it answers within the call, setting Pending afterwards
    // would overwrite the result and block later requests for this look.
    _imageAnswer = ImageAnswer::Pending;
    platform::engine::ObjectRef<FXOutline> self = this;
    auto apply = [self, request, look, shared = _emptyImageLooks](const std::string& image) {
        // Recorded before the checks on the outline, because an empty answer holds for the look
        // even if this outline is gone or has moved on.
        if (image.empty() && shared != nullptr &&
            std::find(shared->looks.begin(), shared->looks.end(), look) == shared->looks.end()) {
            shared->looks.push_back(look);
        }
        FXOutline* outline = self.Get();
        if (outline == nullptr || outline->_imageRequest != request) return;
        outline->_imageAnswer = image.empty() ? ImageAnswer::Empty : ImageAnswer::Image;
        if (platform::engine::SpriteRenderer* target = outline->_spriteRenderer.Get()) target->SetSprite(image);
    };
    if (customOutlineType != level::CustomOutlineType::None) {
        _uiIconLocator->GetCustomOutlineIconAsync(type, thickness, customOutlineType, std::move(apply));
    } else {
        _uiIconLocator->GetOutlineIconAsync(type, thickness, std::move(apply));
    }
}

// The request number is left alone, so an answer arriving while the outline is pooled is still
// applied and serves the next show of the same look.
void FXOutline::Despawned() {
    gameObject().SetActive(false);
    transform().SetLocalScale(_initializedScale);
}

void FXOutline::SetAlpha(float alpha) {
    platform::engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    if (sprite == nullptr) return;
    platform::engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
}

void FXOutline::OnDestroy() {
    // Both handlers capture this, so the subscriptions must not outlive the object.
    _comicsOpen.Reset();
    _comicsClose.Reset();
}

}  // namespace fx
