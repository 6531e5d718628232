#pragma once
// The life storage as a page of the menu's bottom tabs, in the energy mode
// only (the page's object is active exactly while the game access type is
// Energy). Registered with and shown by the tabs manager; the back key never
// closes it.
//
// Protocol: Show counts the lives taken from now on, shows the empty
// message and the ask-in-clan button by the storage and the player's level,
// and rebuilds the rows from the storage (the counter reads lives over "10"
// packs). A pack added rebuilds the list; a pack taken redraws it softly:
// the rows stay, a row's button is on exactly while its pack is stored.
// Hide reports the time on the page and the lives taken; a hidden page is
// also transparent.

#include "platform/di/Lazy.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/TabWindow.h"
#include "ui/windows/rewards/EnergyStorageListItem.h"
#include "ui/windows/rewards/EnergyStoragePromoItem.h"

#include <string_view>
#include <vector>

namespace app {
class GameAccessManager;
struct GameAccessTypeChangedSignal;
}  // namespace app
namespace meta {
class IEnergyManager;
class IEnergyStorageManager;
struct EnergyStorageUpdatedSignal;
}  // namespace meta
namespace online {
class IClansManager;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace ui {

class IEnergyAds;

class EnergyStorageWindow : public TabWindow {
public:
    static constexpr std::string_view ClassName = "EnergyStorageWindow";

    using InjectBase = TabWindow;
    void Construct(TabsManager& tabsManager, meta::IEnergyStorageManager* energyStorageManager,
                   platform::di::Lazy<EnergyStorageListItem::Pool> pool, app::GameAccessManager* gameAccessManager,
                   meta::IEnergyManager* energyManager, platform::di::Lazy<EnergyStoragePromoItem::Pool> promoPool,
                   IEnergyAds* adSystem, online::IClansManager* clansManager);

    void Initialize() override;
    void Dispose() override;

    void Show(std::vector<std::any> args) override;
    void Hide() override;
    bool IsShowing() const override;
    bool CanBeClosed() const override { return false; }
    bool OnBackButton() override { return false; }
    bool IsBlurOnShow() const override { return false; }
    bool IsHideMenuUIOnShow() const override { return false; }
    bool IsHideGamePlayUIOnShow() const override { return false; }

    void OnExitClick();
    void OnOkClick();
    void OnEnergyStorageUpdated(const meta::EnergyStorageUpdatedSignal& signal);
    void OnGameAccessChanged(const app::GameAccessTypeChangedSignal& signal);

    const std::vector<EnergyStorageListItem*>& GetItems() const { return _energyStorageListItems; }
    int SessionEnergyRestored() const { return _sessionEnergyRestored; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;
    void OnDestroy() override;

private:
    void Rebuild();
    void SoftRebuild();
    void DrawCount();
    void DespawnRows();
    void ApplyGameAccess(bool energy);
    bool HasServices() const { return _energyStorageManager != nullptr && _energyManager != nullptr; }

    meta::IEnergyStorageManager* _energyStorageManager = nullptr;
    // Lazy: the pools make their rows under this page.
    platform::di::Lazy<EnergyStorageListItem::Pool> _pool;
    app::GameAccessManager* _gameAccessManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    platform::di::Lazy<EnergyStoragePromoItem::Pool> _promoPool;
    IEnergyAds* _adSystem = nullptr;
    online::IClansManager* _clansManager = nullptr;

    platform::engine::ObjectRef<platform::ui::Button> _cancelButton;
    platform::engine::ObjectRef<platform::ui::Text> _countText;
    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<platform::ui::Text> _noEnergyText;
    platform::engine::ObjectRef<platform::ui::Text> _noEnergyWindowTitle;
    platform::engine::ObjectRef<platform::ui::Text> _noEnergyWindowAskInClansText;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _noEnergyMessage;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _askEnergyInClansButton;

    std::vector<EnergyStorageListItem*> _energyStorageListItems;
    EnergyStoragePromoItem* _energyStoragePromoItem = nullptr;
    int _sessionEnergyRestored = 0;
    float _spentTime = 0.0f;
    bool _disposed = false;
    platform::engine::CallbackToken _cancelClick;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
