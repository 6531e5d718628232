#pragma once
// The running sale's entry in the home screen's events scroll: the time
// left (or "∞") and a tap that opens the sale's window in the menu. The
// first time a sale is shown it opens that window by itself: at start-up
// only a sale placed at launch, after a level any sale.
//
// Protocol: a pooled item of the project-wide container (Pool, keyed by the
// sale and the parent to attach to). Each spawn moves it under that parent,
// looks up the menu's window manager again and takes the sale: a sale
// without a start gets now as its start (one it has is kept), and the
// button shows only while the sale offers a product. Returning it to the
// pool (Despawned, after the pool parks it) forgets the sale.

#include "core/time/DateTime.h"
#include "platform/di/ComponentMemoryPool.h"
#include "ui/menu/HomeScreenButton.h"
#include "ui/menu/events/MenuWindowLookup.h"

#include <cstdint>
#include <memory>
#include <string>

namespace app {
class IGameStateSource;
}
namespace core {
class ILocalizationSystem;
}
namespace meta {
class IPurchaseManager;
class ISaleManager;
struct SaleV2;
}  // namespace meta
namespace online {
class INetworkTimeManager;
}

namespace ui {

class HSSaleButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSSaleButton";

    class Pool : public platform::di::ComponentMemoryPool<HSSaleButton, std::shared_ptr<meta::SaleV2>,
                                                          platform::engine::SceneObject*> {
    protected:
        void OnDespawned(HSSaleButton* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    using InjectBase = HomeScreenButton;
    void Construct(core::ILocalizationSystem* localizationSystem, meta::ISaleManager* saleManager,
                   online::INetworkTimeManager* networkTimeManager, meta::IPurchaseManager* inAppManager,
                   app::IGameStateSource* gameState);

    void Reinitialize(std::shared_ptr<meta::SaleV2> sale, platform::engine::SceneObject* parent);
    void Despawned();
    void TryOpenWindow();
    void OpenWindow();
    // The countdown of this frame (the frame loop calls it through Update).
    void RefreshTimer();

    const std::string& SaleName() const;
    const std::shared_ptr<meta::SaleV2>& CurrentSale() const { return _currentSale; }
    core::DateTime FinishTime() const { return _finishTime; }
    bool IsTimerTicking() const { return _isTimerTicking; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnButtonClick() override;
    void Update() override { RefreshTimer(); }

private:
    core::DateTime Now() const;
    void ShowCountdown(core::DateTime now);

    platform::engine::ObjectRef<platform::ui::Text> _timerText;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    meta::ISaleManager* _saleManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    meta::IPurchaseManager* _inAppManager = nullptr;
    app::IGameStateSource* _gameState = nullptr;
    std::shared_ptr<meta::SaleV2> _currentSale;
    core::DateTime _finishTime{};
    bool _isTimerTicking = false;

    MenuWindowLookup _menuWindows;
    // The second the countdown shows (-2: none, or the infinite sign). The
    // text depends on the second only, so a new sale keeps it until it differs.
    std::int64_t _shownSeconds = -2;
};

}  // namespace ui
