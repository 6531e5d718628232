#pragma once
// One stored pack of lives on the energy page: its source, its amount and
// the button whose press moves the pack into the lives. Pooled under the
// page's list content.
//
// Protocol: the pool spawns a row with a pack (Reinitialize: full size,
// scale 1, alpha 1, texts, re-localised while spawned) and despawns it
// (Despawned). A press with full lives shows the lives-full dialog and
// keeps the pack; otherwise the pack is consumed and the row shrinks and
// fades away in 0.5 s, then its object is deactivated. The page toggles
// the button (Toggle) when the storage changes.

#include "meta/economy/lives/EnergyStorage.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEnergyManager;
class IEnergyStorageManager;
}  // namespace meta
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class WindowManager;

class EnergyStorageListItem : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<EnergyStorageListItem, meta::EnergyStorage> {
    protected:
        void OnDespawned(EnergyStorageListItem* item) override {
            ComponentMemoryPool<EnergyStorageListItem, meta::EnergyStorage>::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(meta::IEnergyManager* energyManager, WindowManager& windowManager,
                   meta::IEnergyStorageManager* energyStorageManager, core::ILocalizationSystem* localizationSystem,
                   platform::signals::SignalBus& signalBus);

    void Reinitialize(meta::EnergyStorage life);
    void Despawned();
    void OnReceiveClick();

    const std::string& GetLifeId() const { return _life.Id; }
    bool IsToggledOn() const;
    void Toggle(bool on);
    float Alpha() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void Localize();

    meta::IEnergyManager* _energyManager = nullptr;
    WindowManager* _windowManager = nullptr;
    meta::IEnergyStorageManager* _energyStorageManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;

    platform::engine::ObjectRef<platform::ui::Text> _reasonText;
    platform::engine::ObjectRef<platform::ui::Button> _receiveButton;
    platform::engine::ObjectRef<platform::ui::Text> _receiveButtonText;
    platform::engine::ObjectRef<platform::ui::Text> _sourceText;

    meta::EnergyStorage _life;
    platform::ui::RectTransform* _rectTransform = nullptr;
    platform::engine::Vector2 _initSize;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::engine::CallbackToken _press;
    platform::signals::SubscriptionToken _localizationChanged;
};

// The source caption's key of a pack: "ui.energystorage.{type in lower case}.source".
std::string EnergyStorageSourceKey(meta::EnergyStorage::ESourceType type);

}  // namespace ui
