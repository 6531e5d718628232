#pragma once
// The lives popup of the menu (menu window manager, shown without
// arguments): a restore tab with the countdown to the next life, the refill
// of every missing life for coins (once for free while the storage is
// empty) and one game's lives for a rewarded ad; and a storage tab listing
// the stored packs, each moved into the lives by its button.
//
// Protocol: rows are pooled and added 0.1 s apart by a routine on the
// shared runner behind a progress bar; a tab change or a storage update
// starts the list over. Only a watched ad (Success) pays lives; a skipped
// one closes the window with nothing, a failed one shows the ad error.
// The countdown is redrawn once a second while the restoring content is
// active; a frame between two redraws allocates nothing.

#include "core/time/Timer.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/rewards/LifeStorageListItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace meta {
class IEnergyManager;
class IEnergyMarket;
class IEnergyStorageManager;
struct EnergyStorageUpdatedSignal;
}  // namespace meta
namespace platform::ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace ui {

class IEnergyAds;
class IPremiumMarketOpener;
class WindowTabsController;

class LifeStorageWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "LifeStorageWindow";
    static constexpr const char* kFreeRestoreTutorialId = "free_restore_energy";

    LifeStorageWindow();

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, app::AsyncManager* asyncManager,
                   meta::IEnergyManager* energyManager, meta::IEnergyStorageManager* energyStorageManager,
                   IEnergyAds* adSystem, meta::IEnergyMarket* energyMarket, platform::di::Lazy<LifeStorageListItem::Pool> pool,
                   IPremiumMarketOpener* premiumMarketOpener);

    void Initialize() override;
    void Dispose() override;

    void OnMainTabClick();
    void OnRestoreClick();
    void OnAdRestoreClick();
    void OnHelpClick();
    void OnBotClick();
    void OnEnergyStorageUpdated(const meta::EnergyStorageUpdatedSignal& signal);
    // The frame: the countdown's timer on the unscaled time while lives are missing.
    void Update() override;

    bool IsFreeRestore() const { return _isFreeRestore; }
    int RestoredCount() const { return _restoredCount; }
    const std::vector<LifeStorageListItem*>& ListItems() const { return _listItems; }
    bool IsAddingRows() const { return !_rowsRoutine.IsEmpty(); }
    WindowTabsController* Tabs() const { return _windowTabsController.Get(); }
    platform::engine::SceneObject* RestoringContent() const { return _restoringContent.Get(); }
    // Until the countdown's next redraw.
    float SecondsToRedraw() const { return _secondsTimer.GetRest(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;

private:
    bool HasServices() const { return _energyManager != nullptr && _energyStorageManager != nullptr; }
    void SwitchContents();
    void DrawCountdown();
    void DrawCount();
    void DespawnRows();
    void AddRows();
    platform::routines::Routine RowsRoutine();
    void SetButtonsInteractable(bool value);
    void ShowAdError();

    MenuWindowManager* _menu = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    meta::IEnergyStorageManager* _energyStorageManager = nullptr;
    IEnergyAds* _adSystem = nullptr;
    meta::IEnergyMarket* _energyMarket = nullptr;
    // Lazy: the pool makes its rows under this window.
    platform::di::Lazy<LifeStorageListItem::Pool> _pool;
    IPremiumMarketOpener* _premiumMarketOpener = nullptr;

    platform::engine::ObjectRef<WindowTabsController> _windowTabsController;
    platform::engine::ObjectRef<platform::engine::SceneObject> _restoringContent;
    platform::engine::ObjectRef<platform::ui::Text> _restoreTimerValue;
    platform::engine::ObjectRef<UIButton2022> _restoreButton;
    platform::engine::ObjectRef<platform::ui::RectTransform> _buyRestoreTextTransform;
    platform::engine::ObjectRef<platform::ui::RectTransform> _freeRestoreTextTransform;
    platform::engine::ObjectRef<platform::ui::Text> _restorePrice;
    platform::engine::ObjectRef<UIButton2022> _adRestoreButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _restoredContent;
    platform::engine::ObjectRef<platform::engine::SceneObject> _storageEmptyContent;
    platform::engine::ObjectRef<UIButton2022> _helpButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _storageNotEmptyContent;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _storageItemsScroll;
    platform::engine::ObjectRef<platform::ui::Text> _storageItemsCount;
    platform::engine::ObjectRef<platform::ui::RectTransform> _loading;
    platform::engine::ObjectRef<platform::ui::Text> _loadingPercent;
    std::string _freeRestoreTutorialId = kFreeRestoreTutorialId;

    std::vector<LifeStorageListItem*> _listItems;
    platform::routines::RoutineHandle _rowsRoutine;
    platform::engine::Vector3 _loadingBarDefaultLocalPosition;
    bool _isFreeRestore = false;
    int _restoredCount = 0;
    float _spentTime = 0.0f;
    core::Timer _secondsTimer{1.0f, -1};
    std::vector<platform::engine::CallbackToken> _listeners;
    platform::signals::SubscriptionToken _storageUpdated;
};

}  // namespace ui
