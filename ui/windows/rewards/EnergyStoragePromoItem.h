#pragma once
// A row of the energy page that offers one game's lives for a rewarded ad.
// Pooled; the page keeps a place for one and despawns it, but spawns none.
//
// Protocol: a press with full lives shows the lives-full dialog; otherwise
// the ad is asked for. Only a watched ad (Success) pays the lives; after a
// watched or skipped ad the row deactivates itself when no further ad is
// ready. A failed or rejected show brings the ad error dialog (a rejection
// is reported to analytics) and grants nothing.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/windows/level/IRewardedAds.h"

#include <string>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEnergyManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace ui {

class IEnergyAds;
class WindowManager;

class EnergyStoragePromoItem : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<EnergyStoragePromoItem> {};

    void Construct(meta::IEnergyManager* energyManager, WindowManager& windowManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup, IEnergyAds* adSystem,
                   core::ILocalizationSystem* localizationSystem, platform::signals::SignalBus& signalBus);

    void Reinitialize();
    void OnReceiveClick();
    void Toggle(bool on);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void Localize();
    void OnAdResult(AdShowResult result);
    void ShowAdError();

    meta::IEnergyManager* _energyManager = nullptr;
    WindowManager* _windowManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    IEnergyAds* _adSystem = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;

    platform::engine::ObjectRef<platform::ui::Text> _reasonText;
    platform::engine::ObjectRef<platform::ui::Button> _receiveButton;
    platform::engine::ObjectRef<platform::ui::Text> _receiveButtonText;
    platform::engine::ObjectRef<platform::ui::Text> _sourceText;
    platform::engine::CallbackToken _press;
};

}  // namespace ui
