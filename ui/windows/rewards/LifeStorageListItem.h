/*
 * Gives a list row its life cycle: Construct comes first and supplies the services, then
 * Reinitialize loads a pack and Despawned makes the row invisible again. Despawned is called both
 * by the nested pool and by the window when a pack is used up, so it can run twice for one showing
 * and has to stay harmless when repeated. Between the two, Id, Count and the click handler read
 * the row's own copy of the pack.
 */
#pragma once
// One stored pack of lives in the life storage window: where it came from,
// how many lives, and the button that moves it into the lives. Pooled under
// the list's content. A player's name (a pack from a clan mate) is shown as
// plain text.

#include "meta/economy/lives/EnergyStorage.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEnergyStorageManager;
class IEnergyManager;
}  // namespace meta
namespace platform::engine {
class Transform;
}
namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace ui {

class UIButton2022;
class WindowManager;

class LifeStorageListItem : public platform::engine::Behaviour {
public:
    // Links a source type to the text key shown for it; an entry with an empty key counts as
    // invalid and gives no caption.
    struct LocalizationSettings {
        meta::EnergyStorage::ESourceType SourceType = meta::EnergyStorage::ESourceType::LevelChest;
        std::string LocalizationKey;
        bool IsValid() const { return !LocalizationKey.empty(); }
    };
    static bool IsLocalizationSettingsValid(const std::vector<LocalizationSettings>& settings);

    // The extra template arguments match the parameters of Reinitialize, so the two lists have to
    // change together.
    class Pool : public platform::di::ComponentMemoryPool<LifeStorageListItem, platform::engine::Transform*, meta::EnergyStorage> {
    protected:
        void OnDespawned(LifeStorageListItem* item) override {
            ComponentMemoryPool<LifeStorageListItem, platform::engine::Transform*, meta::EnergyStorage>::OnDespawned(item);
            // Runs after the base has handled the return, so a row taken again starts from alpha 0
            // with no old fade on it.
            item->Despawned();
        }
    };

    void Construct(core::ILocalizationSystem* localizationSystem, meta::IEnergyManager* energyManager,
                   meta::IEnergyStorageManager* energyStorageManager, WindowManager& windowManager);

    void Reinitialize(platform::engine::Transform* parent, meta::EnergyStorage storage);
    void Despawned();
    void OnGetClick();

    // Refers into _storage, so the text changes with the next Reinitialize; copy it to keep it
    // longer.
    const std::string& Id() const { return _storage.Id; }
    int Count() const { return _storage.Count; }
    float Alpha() const;
    UIButton2022* GetButton() const { return _getButton.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::ui::CanvasGroup& Group();

    // The services are plain pointers that the row does not delete. They are null until Construct.
    core::ILocalizationSystem* _localizationSystem = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    meta::IEnergyStorageManager* _energyStorageManager = nullptr;
    WindowManager* _windowManager = nullptr;

    platform::engine::ObjectRef<platform::ui::Text> _from;
    platform::engine::ObjectRef<platform::ui::Text> _count;
    platform::engine::ObjectRef<UIButton2022> _getButton;
    std::vector<LocalizationSettings> _localizationSettings;

    // Filled by the first call of Group(); use that method rather than this pointer, which may
    // still be null.
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    meta::EnergyStorage _storage;
    platform::engine::CallbackToken _click;
};

}  // namespace ui
