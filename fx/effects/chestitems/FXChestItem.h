#pragma once
// One reward of an opened chest on the overlay canvas: the image of its
// child "Icon" shows the reward's picture (asked from the icon locator on
// each spawn; a late answer for an earlier spawn is dropped, no answer
// leaves the image as it was), the first text below it the amount. Its
// object carries a canvas group the chest window fades.
//
// The manager owns the item's flight and wiggle: it hands them over with
// HoldTweens, and Despawned ends both (the flight jumps to its end without
// its callbacks), touching no other tween.

#include "fx/effects/chestitems/ChestItemCountTypes.h"
#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <string>

namespace core {
class ILocalizationSystem;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui
namespace ui {
class IUIIconLocator;
}

namespace fx {

class FXChestItem : public platform::engine::Behaviour {
public:
    using eChestItemCountType = ChestItemCountTypes::eChestItemCountType;

    class Pool : public platform::di::ComponentMemoryPool<FXChestItem, platform::engine::Vector3, std::string,
                                                          meta::ChestSetItem, eChestItemCountType> {
    protected:
        void OnDespawned(FXChestItem* item) override {
            item->Despawned();
            ComponentMemoryPool::OnDespawned(item);
        }
    };

    void Construct(ui::IUIIconLocator* uiIconLocator, core::ILocalizationSystem* localizationSystem);
    // Spawned: amount written, at the position, scale 0, opaque, picture asked for, shown.
    void Reinitialize(platform::engine::Vector3 position, std::string iconName, meta::ChestSetItem item,
                      eChestItemCountType countType);
    void Despawned();

    void UpdateCount();
    // Counts the shown amount up to twice the reward over `duration` (a medal stays).
    platform::routines::Routine AnimateDoubleCount(float duration);

    void HoldTweens(platform::tween::Sequence flight, platform::tween::Sequence wiggle);
    void HoldWiggle(platform::tween::Sequence wiggle) { _wiggle = std::move(wiggle); }

    const meta::ChestSetItem& Item() const { return _item; }
    eChestItemCountType CountType() const { return _countType; }
    platform::ui::Image* GetImage() const { return _image; }
    platform::ui::Text* GetCountText() const { return _count; }
    platform::ui::CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }

private:
    platform::ui::Image* _image = nullptr;
    platform::ui::Text* _count = nullptr;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    meta::ChestSetItem _item;
    eChestItemCountType _countType = eChestItemCountType::Normal;
    platform::tween::Sequence _flight;
    platform::tween::Sequence _wiggle;
    std::uint64_t _spawnSerial = 0;
};

}  // namespace fx
