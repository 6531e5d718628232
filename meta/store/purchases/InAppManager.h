#pragma once
// The purchase wrapper's component, on its own object "InAppManager" that
// survives scene loads: made by the store's installer, it makes the one
// StorePurchaseManager with its services and forwards every call to it.
// Its Update gives the purchase service the frames' real time.

#include "core/runtime/GameVersion.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "platform/engine/objects/Behaviour.h"

#include <memory>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace core {
class LogSystem;
}
namespace online {
class INetworkManager;
}
namespace platform::purchases {
class IPurchasingService;
}
namespace platform::signals {
class SignalBus;
}

namespace meta {

class StorePurchaseManager;

class InAppManager final : public platform::engine::Behaviour, public IPurchaseManager {
public:
    InAppManager();
    ~InAppManager() override;

    void Construct(analytics::IGameAnalyticsGroup& gameAnalyticsGroup, platform::signals::SignalBus& signalBus,
                   online::INetworkManager& networkManager, core::GameVersion gameVersion,
                   platform::purchases::IPurchasingService& purchasing, core::LogSystem* logSystem);

    void InitializeStore(const std::vector<std::shared_ptr<PremiumProduct>>& products,
                         const CustomStorePrefixes& prefixes) override;
    bool IsInitialized() const override;
    bool IsInitializationFailed() const override;
    bool IsDuplicated(const std::string& productId) const override;
    void OnException(std::exception_ptr error) override;
    std::string GetPriceCurrency(const std::string& productId) override;
    std::string GetPriceString(const std::string& productId) override;
    core::Decimal GetPrice(const std::string& productId) override;
    // The wrapper has none of its own.
    core::Decimal GetReferencePrice(const std::string& productId) override { return GetPrice(productId); }
    void BuyProductID(const std::string& productId, SuccessCallback success, FailureCallback failure) override;
    void RestorePurchases(std::function<void()> complete, std::function<void()> fail) override;
    void ConfirmPendingPurchase(const BuyResultArgs& purchase, std::function<void(bool consumed)> done = {});

    StorePurchaseManager* Manager() const { return _manager.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::purchases::IPurchasingService* _purchasing = nullptr;
    std::unique_ptr<StorePurchaseManager> _manager;
};

}  // namespace meta
