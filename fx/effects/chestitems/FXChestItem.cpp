/*
 * A pooled chest reward that shows an icon and an amount. Construct finds its child graphics,
 * Reinitialize fills them for one use, and Despawned ends the tweens handed over through
 * HoldTweens. A spawn serial, raised on both spawn and return, keeps a late icon answer from
 * reaching the next use. The amount text is always derived from the stored item and count type, so
 * UpdateCount must run after either changes, as it does while AnimateDoubleCount counts up.
 */
#include "fx/effects/chestitems/FXChestItem.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Waits.h"
#include "platform/tween/Tween.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <array>
#include <charconv>
#include <span>
#include <utility>

namespace fx {

namespace {

// Without a localization system the key itself becomes the text and the argument is dropped.
std::string Localized(const core::ILocalizationSystem* localization, std::string_view key, std::string arg = {}) {
    if (localization == nullptr) return std::string(key);
    if (arg.empty()) return localization->_(key);
    const std::array<std::string, 1> args{std::move(arg)};
    return localization->_(key, std::span<const std::string>(args));
}

// 90 minutes read 1.5 hours, 120 read 2: the shortest exact decimal form.
std::string Hours(int minutes) {
    // The shortest form of a double fits well within 32 characters. No terminator is written, so
    // the string is built from the returned end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(minutes) / 60.0);
    return std::string(buffer, result.ptr);
}

}  // namespace

void FXChestItem::Construct(ui::IUIIconLocator* uiIconLocator, core::ILocalizationSystem* localizationSystem) {
    _uiIconLocator = uiIconLocator;
    _localizationSystem = localizationSystem;
    // Inactive children are searched too, and the first image on an object named "Icon" wins.
    // Without one, Reinitialize asks for no icon.
    for (platform::ui::Image* image : gameObject().GetComponentsInChildren<platform::ui::Image>(true)) {
        if (image->gameObject().name() == "Icon") {
            _image = image;
            break;
        }
    }
    _count = gameObject().GetComponentInChildren<platform::ui::Text>(true);
    _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
}

void FXChestItem::Reinitialize(platform::engine::Vector3 position, std::string iconName, meta::ChestSetItem item,
                               eChestItemCountType countType) {
    ++_spawnSerial;
    _countType = countType;
    // The type and item must be stored before UpdateCount reads them. AnimateDoubleCount later
    // changes this clone's count.
    _item = item.Clone();
    UpdateCount();
    transform().SetPosition(position);
    // Zero size keeps the item unseen until something scales it up.
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(1.0f);
    if (_uiIconLocator != nullptr && _image != nullptr) {
        platform::engine::ObjectRef<FXChestItem> self(this);
        const std::uint64_t spawn = _spawnSerial;
        _uiIconLocator->GetIconToStringAsync(iconName, [self, spawn](const std::string& sprite) {
            FXChestItem* chestItem = self.Get();
            // An empty answer keeps the current sprite. The image needs no check here because the
            // request is made only when it exists.
            if (chestItem == nullptr || chestItem->_spawnSerial != spawn || sprite.empty()) return;
            chestItem->_image->SetSprite(sprite);
        });
    }
}

// Keeps the handles so that Despawned can end both sequences before the item is used again.
void FXChestItem::HoldTweens(platform::tween::Sequence flight, platform::tween::Sequence wiggle) {
    _flight = std::move(flight);
    _wiggle = std::move(wiggle);
}

void FXChestItem::Despawned() {
    ++_spawnSerial;
    // The flight is finite: it jumps to its end, but the callbacks that would
    // start a wiggle or report a landing stay silent on a returned item.
    if (_flight.IsActive()) {
        _flight.Complete(false);
        _flight.Kill();
    }
    // Stopped wherever it stands, without jumping to an end.
    _wiggle.Kill();
    _flight.Reset();
    _wiggle.Reset();
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void FXChestItem::UpdateCount() {
    if (_count == nullptr) return;
    switch (_countType) {
        case eChestItemCountType::InfinityEnergy:
            // The count is in minutes here: 45 is written as 45 with the minutes text, 60 as 1 and
            // 90 as 1.5 with the hours text.
            _count->SetText(_item.Count < 60 ? Localized(_localizationSystem, "ui.chest.min", std::to_string(_item.Count))
                                             : Localized(_localizationSystem, "ui.chest.hour", Hours(_item.Count)));
            break;
        case eChestItemCountType::MaxEnergy:
            _count->SetText(Localized(_localizationSystem, "ui.chest.increaseenergyitem"));
            break;
        case eChestItemCountType::Energy:
        case eChestItemCountType::Normal:
            _count->SetText("+" + std::to_string(_item.Count));
            break;
    }
}

// Counts the amount up to twice its value and rewrites the text at each step. The target is
// computed once at the start, so 5 runs to 10 even though the count changes on the way. Medals end
// at once, with their count unchanged.
platform::routines::Routine FXChestItem::AnimateDoubleCount(float duration) {
    if (_item.ItemType == core::ChestSetItemType::Medal) co_return;
    platform::engine::ObjectRef<FXChestItem> self(this);
    platform::tween::Tween counting = platform::tween::Tween::To(
        [self] {
            FXChestItem* item = self.Get();
            // The tween may outlive the item, so both callbacks look it up again on each call.
            return item != nullptr ? item->_item.Count : 0;
        },
        [self](int value) {
            FXChestItem* item = self.Get();
            if (item == nullptr) return;
            item->_item.Count = value;
            item->UpdateCount();
        },
        _item.Count * 2, duration);
    counting.SetTarget(transform());
    // The lambda holds its own tween handle, and the wait ends as soon as the tween no longer
    // plays.
    auto playing = [counting] { return counting.IsPlaying(); };
    co_await platform::routines::WaitWhile(playing);
}

}  // namespace fx
