/*
 * Puts the purchase manager on an engine object, so that it lives and is updated with the scene
 * objects. Construct makes the manager and every public call is passed on to it. Before Construct
 * and after OnDestroy there is no manager: queries then give false, empty or default values,
 * purchases, restores and confirmations answer with failure, and InitializeStore and OnException
 * do nothing.
 */
#include "meta/store/purchases/InAppManager.h"

#include "meta/store/purchases/StorePurchaseManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/purchases/IPurchasingService.h"

namespace meta {

// Both are defined here because the header only declares StorePurchaseManager, and the unique_ptr
// member needs the complete type to destroy it.
InAppManager::InAppManager() = default;
InAppManager::~InAppManager() = default;

void InAppManager::Construct(analytics::IGameAnalyticsGroup& gameAnalyticsGroup,
                             platform::signals::SignalBus& signalBus, online::INetworkManager& networkManager,
                             core::GameVersion gameVersion, platform::purchases::IPurchasingService& purchasing,
                             core::LogSystem* logSystem) {
    // Kept as a plain pointer for Update; the service is not owned and must outlive this
    // component.
    _purchasing = &purchasing;
    _manager = std::make_unique<StorePurchaseManager>(gameAnalyticsGroup, signalBus, networkManager,
                                                      std::move(gameVersion), purchasing, logSystem);
}

void InAppManager::Awake() {
    // Under the project context it survives with it; only a root object is marked.
    if (transform().parent() == nullptr) platform::engine::Object::DontDestroyOnLoad(&gameObject());
}

void InAppManager::Update() {
    // Skipped until Construct has run. Unscaled time keeps the service going while the game's time
    // scale is zero.
    if (_purchasing) _purchasing->Update(platform::engine::Time::unscaledDeltaTime());
}

// Destroying the manager detaches it from the purchasing service. Calls that still arrive
// afterwards take the branches without a manager.
void InAppManager::OnDestroy() { _manager.reset(); }

void InAppManager::InitializeStore(const std::vector<std::shared_ptr<PremiumProduct>>& products,
                                   const CustomStorePrefixes& prefixes) {
    if (_manager) _manager->InitializeStore(products, prefixes);
}
bool InAppManager::IsInitialized() const { return _manager && _manager->IsInitialized(); }
bool InAppManager::IsInitializationFailed() const { return _manager && _manager->IsInitializationFailed(); }
bool InAppManager::IsDuplicated(const std::string& productId) const {
    return _manager && _manager->IsDuplicated(productId);
}
void InAppManager::OnException(std::exception_ptr error) {
    if (_manager) _manager->OnException(std::move(error));
}
std::string InAppManager::GetPriceCurrency(const std::string& productId) {
    return _manager ? _manager->GetPriceCurrency(productId) : std::string();
}
std::string InAppManager::GetPriceString(const std::string& productId) {
    return _manager ? _manager->GetPriceString(productId) : std::string();
}
core::Decimal InAppManager::GetPrice(const std::string& productId) {
    // The same default price the manager gives for an unknown product.
    return _manager ? _manager->GetPrice(productId) : core::Decimal();
}
void InAppManager::BuyProductID(const std::string& productId, SuccessCallback success, FailureCallback failure) {
    // The callback is answered even without a manager, so a caller waiting for the result is not
    // left hanging.
    if (_manager) _manager->BuyProductID(productId, std::move(success), std::move(failure));
    else if (failure) failure(BuyRequestFailureReason::NotInitialized);
}
void InAppManager::RestorePurchases(std::function<void()> complete, std::function<void()> fail) {
    if (_manager) _manager->RestorePurchases(std::move(complete), std::move(fail));
    else if (fail) fail();
}
void InAppManager::ConfirmPendingPurchase(const BuyResultArgs& purchase, std::function<void(bool)> done) {
    // False means not consumed: the store still holds the purchase as pending.
    if (_manager) _manager->ConfirmPendingPurchase(purchase, std::move(done));
    else if (done) done(false);
}

}  // namespace meta
