#pragma once
// One reward icon on the overlay canvas: its image, an optional count text,
// and a canvas group that keeps a pooled icon invisible until it is spawned.
// Spawned by its pool with a screen position and the Settings of the spawn
// (one record for every icon of a spawn); flown by FXDroppableItemManager.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/transform/Vector3.h"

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

namespace fx {

class FXDroppableItem : public platform::engine::Behaviour {
public:
    enum class FXDroppableItemCountFormat : std::int32_t { PlusCount = 0, XCount = 1, Time = 2 };

    struct Settings {
        platform::engine::Sprite Icon;
        bool ShowCount = false;
        // The amount shown, or seconds for Time.
        float Count = 0.0f;
        FXDroppableItemCountFormat CountFormat = FXDroppableItemCountFormat::PlusCount;
    };

    class Pool : public platform::di::ComponentMemoryPool<FXDroppableItem, platform::engine::Vector3, Settings> {
    protected:
        void OnDespawned(FXDroppableItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    // The first image and text at or below the root; the root's canvas group (added when missing) at alpha 0.
    void Construct(core::ILocalizationSystem* localizationSystem);
    void Reinitialize(platform::engine::Vector3 position, Settings settings);
    void Despawned();

    // "+5", "x5", or the countdown text of Count seconds.
    static std::string CountText(const Settings& settings, const core::ILocalizationSystem* localizationSystem);

    platform::ui::Image* Icon() const { return _icon; }
    platform::ui::Text* CountLabel() const { return _text; }
    platform::ui::CanvasGroup* Group() const { return _canvasGroup; }

private:
    platform::ui::Image* _icon = nullptr;
    platform::ui::Text* _text = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace fx
