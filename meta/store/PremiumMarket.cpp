/*
 * Runs the in-app store: it loads the product tables, gets localized prices from the platform
 * store, and turns paid transactions into boosters, bonuses, coins and energy. A start routine
 * fills in prices and then opens the store for purchases; until it has finished, both money
 * purchases are refused. Live and deferred purchases go through one path that checks the receipt,
 * grants what it names, records the transaction in the profile, saves, and then consumes it.
 * Purchases that can't be settled at once wait in a saved list that is worked off one entry per
 * menu load. The active save profile holds the last known prices, the open sale purchases, the
 * deferred purchases and the granted transaction ids.
 */
#include "meta/store/PremiumMarket.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "analytics/core/RevenueEventData.h"
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/scenes/SceneManagerSignals.h"
#include "core/culture/CurrencyFormatter.h"
#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/economy/wallet/EconomicSystem.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/StorePrice.h"
#include "meta/store/purchases/IReceiptValidator.h"
#include "meta/store/purchases/InAppExceptions.h"
#include "meta/store/purchases/InAppManager.h"
#include "meta/store/purchases/StorePurchaseManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleJson.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/files/RemoteStoreSettings.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/host/Host.h"
#include "platform/purchases/CloudServices.h"
#include "platform/purchases/IStoreController.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "fx/effects/rewards/UIDisplayElementType.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PurchaseResultWindow.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace meta {

namespace {

using platform::routines::NextFrame;
using platform::routines::WaitForSeconds;
using platform::routines::WaitUntil;
using platform::routines::WaitWhile;

// Transactions granted on this device, newest last; a purchase delivered
// again after its grant was saved (a game killed before the store heard
// of the consumption) is consumed without a second grant.
constexpr const char* kGrantedTransactionsKey = "granted_transactions";
// The list is stored in the profile, so it is capped; the guard against a second grant covers the
// latest 200 grants.
constexpr std::size_t kGrantedTransactionsKept = 200;
// Deferred purchases that could not be granted after their tries.
constexpr const char* kKeptDeferredKey = "defereed_products_kept";

// With no log object the text goes to the static log. Callbacks that outlive the store pass the
// log pointer they captured instead of using a member.
void StoreLog(core::LogSystem* log, core::ELogType level, const std::string& text) {
    if (log) log->Log(level, text);
    else core::LogSystem::LogStatic(level, text);
}

// Counts of one grant, as far as designer or remote data may set them.
int Bounded(int count) { return std::clamp(count, 0, PremiumMarket::kMaxGrantCount); }

// Local time with the month first and the numeric UTC offset at the end. The text goes into the
// profile as the last purchase time, so a changed format would leave saves with mixed forms.
std::string LocalNowText() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t time = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r fills the caller's own struct, so a time conversion on another thread can't
    // overwrite the result.
    localtime_r(&time, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%m/%d/%Y %H:%M:%S %z");
    return out.str();
}

template <class T>
std::string DecimalText(T value) {
    // A stream prints up to six significant digits and drops trailing zeros, so 4.99f reads "4.99"
    // where std::to_string would give "4.990000".
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// A sale purchase is carried in pair and a plain one in product, and the pair wins when it is set.
// The pointer is null when both are empty, so callers test for that first.
PremiumProduct* PremiumMarket::Granted::Product() const {
    if (pair) return pair->Product.get();
    return product.get();
}

// An empty name marks a plain purchase in the analytics and in the purchase signal.
std::string PremiumMarket::Granted::SaleName() const { return pair && pair->Sale ? pair->Sale->Name : std::string(); }

PremiumMarket::PremiumMarket(app::AsyncManager& asyncManager, IBonusManager& bonusManager,
                             IBoosterManager& boosterManager, ICoinManager& coinManager,
                             fx::FXDroppableItemManager* droppableItemManager,
                             analytics::IGameAnalyticsGroup& gameAnalyticsGroup, app::IGameStateSource& gameManager,
                             core::GameVersion gameVersion, InAppManager& inAppManager,
                             online::INetworkManager& networkManager,
                             online::RemoteSettingsManager* remoteSettingsManager, save::ISaveManager& saveManager,
                             platform::signals::SignalBus& signalBus, ui::WindowManager* windowManager,
                             IEnergyManager& energyManager, ISaleManager& saleManager, EconomicSystem& economicSystem,
                             devtools::ICheatSystem* cheatSystem, CurrencyManager& currencyManager,
                             IReceiptValidator& receiptValidator, core::LogSystem* logSystem)
    : _asyncManager(asyncManager), _bonusManager(bonusManager), _boosterManager(boosterManager),
      _coinManager(coinManager), _droppableItemManager(droppableItemManager), _gameAnalyticsGroup(gameAnalyticsGroup),
      _gameManager(gameManager), _gameVersion(std::move(gameVersion)), _inAppManager(inAppManager),
      _networkManager(networkManager), _remoteSettingsManager(remoteSettingsManager), _saveManager(saveManager),
      _signalBus(signalBus), _windowManager(windowManager), _energyManager(energyManager), _saleManager(saleManager),
      _economicSystem(economicSystem), _cheatSystem(cheatSystem), _currencyManager(currencyManager),
      _receiptValidator(receiptValidator), _log(logSystem) {
    // The tables are filled here, so products can be looked up before Initialize; prices from the
    // last run and from the store come later, in the start routine.
    SetupProducts();
    if (save::ISaveStorage* profile = Profile()) {
        // Purchases left over from an earlier run are loaded now and wait for the next menu load.
        // Each sale pair gets its own shared object, because RemovePair later finds it by pointer.
        _defereedProducts = profile->GetDefereedProducts<BuyResultArgs>();
        for (const SaleProductPair& pair : profile->GetSaleProductPairs<SaleProductPair>()) {
            _saleProductPairs.push_back(std::make_shared<SaleProductPair>(pair));
        }
    }
}

PremiumMarket::~PremiumMarket() {
    *_alive = false;
    // A start routine still waiting holds its own copy of this flag and leaves at its next check,
    // before it touches members of a destroyed store.
    if (_startAlive) *_startAlive = false;
    // A store that was never disposed leaves no handler on the bus.
    Unsubscribe();
}

// Runs from Dispose and again from the destructor, so it has to cope with handlers that are
// already gone. The list must match the subscriptions in Initialize; a signal added there and
// forgotten here would leave a handler pointing at a destroyed store.
void PremiumMarket::Unsubscribe() {
    _signalBus.TryUnsubscribe<online::RemoteSettingsLoadedSignal>(this, &PremiumMarket::OnRemoteSettingsLoaded);
    _signalBus.TryUnsubscribe<online::LevelGroupChangedSignal>(this, &PremiumMarket::OnLevelGroupChanged);
    _signalBus.TryUnsubscribe<DefereedProductAdded>(this, &PremiumMarket::OnDeferredProductAdded);
    _signalBus.TryUnsubscribe<app::SceneLoadedSignal>(this, &PremiumMarket::OnSceneLoaded);
    _signalBus.TryUnsubscribe<save::SaveReloadSignal>(this, &PremiumMarket::OnSaveReload);
    _signalBus.TryUnsubscribe<online::ABTestSettingsChangedSignal>(this, &PremiumMarket::OnABTestChanged);
}

save::ISaveStorage* PremiumMarket::Profile() const { return _saveManager.GetActiveStorage(); }

void PremiumMarket::Initialize() {
    _signalBus.Subscribe<online::RemoteSettingsLoadedSignal>(this, &PremiumMarket::OnRemoteSettingsLoaded);
    _signalBus.Subscribe<online::LevelGroupChangedSignal>(this, &PremiumMarket::OnLevelGroupChanged);
    _signalBus.Subscribe<DefereedProductAdded>(this, &PremiumMarket::OnDeferredProductAdded);
    _signalBus.Subscribe<app::SceneLoadedSignal>(this, &PremiumMarket::OnSceneLoaded);
    _signalBus.Subscribe<save::SaveReloadSignal>(this, &PremiumMarket::OnSaveReload);
    _signalBus.Subscribe<online::ABTestSettingsChangedSignal>(this, &PremiumMarket::OnABTestChanged);
    RegisterCheat();
    // Comes after the subscriptions, so a signal that arrives while the start is running already
    // finds its handler.
    StartInitialize();
}

void PremiumMarket::Dispose() {
    // A second call must not write the lists and save again.
    if (_disposed) return;
    _disposed = true;
    Unsubscribe();
    if (_cheatSystem) _cheatSystem->UnregisterCheat(kCheatId);
    if (_startAlive) *_startAlive = false;
    // Both lists are written into the profile before Save, so purchases still open at shutdown are
    // picked up by the constructor of the next run.
    WriteDeferred();
    WriteSalePairs();
    _saveManager.Save(false);
}

// The pointer belongs to _products and dies when the tables are rebuilt, so don't keep it across a
// settings or economy change. Returns null for an unknown id, and the first match if an id appears
// twice.
PremiumProduct* PremiumMarket::GetProduct(const std::string& id) const {
    for (const auto& product : _products) {
        if (product && product->Id == id) return product.get();
    }
    return nullptr;
}

// Unlike GetProduct, an unknown id throws. The reference points into _hardProducts and is good
// until the next SetupProducts.
const HardProduct& PremiumMarket::GetHardProduct(const std::string& id) const {
    for (const auto& product : _hardProducts) {
        if (product.Id == id) return product;
    }
    throw std::out_of_range("[PremiumMarket] No hard product " + id);
}

// ---- product tables ----

void PremiumMarket::SetupProducts() {
    _products.clear();
    // The money products come from group E1 whatever the current economy is, while the coin
    // products below follow the current one. Each product is copied into its own object, so prices
    // written later by the start routine leave the economy tables unchanged.
    for (const PremiumProduct& product : _economicSystem.GetEconomyByGroup(EconomyGroup::E1).PremiumMarketSettings.Products) {
        _products.push_back(std::make_shared<PremiumProduct>(product));
    }
    _hardProducts = _economicSystem.CurrentEconomy().PremiumMarketSettings.HardProducts;
    _customStorePrefixes = _economicSystem.GetStorePrefixes();
}

void PremiumMarket::OnTablesChanged() {
    SetupProducts();
    // Fired after the tables are complete, so listeners that read the products in their handler
    // see the new ones.
    _signalBus.Fire(PremiumMarketUpdatedSignal{});
}

void PremiumMarket::OnRemoteSettingsLoaded() {
    // Without remote store settings the products from the economy tables stay in place.
    if (!_remoteSettingsManager || !_remoteSettingsManager->IsStoreExists()) return;
    const auto settings = _remoteSettingsManager->GetRemoteStoreSettings();
    if (!settings) return;
    // Only the money products are replaced; coin products and store prefixes keep their values. A
    // purchase in progress holds its own shared pointer, so its product survives this clear.
    _products.clear();
    for (const PremiumProduct& product : settings->Products) {
        _products.push_back(std::make_shared<PremiumProduct>(product));
    }
    // The fresh products need their store prices, so a store that had finished starting goes
    // through the start again. It counts as not initialized until that run ends, and purchases
    // made meanwhile are refused.
    if (_isInitialized) StartInitialize();
    _signalBus.Fire(PremiumMarketUpdatedSignal{});
}

// ---- the start routine ----

void PremiumMarket::StartInitialize() {
    // Each run owns a separate flag. Clearing the old one before making the new one ends an
    // earlier run that is still waiting, so two runs never fill prices side by side.
    if (_startAlive) *_startAlive = false;
    platform::routines::StopRoutine(_startRoutine);
    _startAlive = std::make_shared<bool>(true);
    _startRoutine = _asyncManager.StartRoutine(_Initialize(_startAlive));
}

// Puts the prices saved by the last successful start into the current products, matched by id.
// Windows then have something to show before the store answers, and a failed start can fall back
// on them. Products without a stored entry keep their table price.
void PremiumMarket::ApplyStoredPrices() {
    save::ISaveStorage* profile = Profile();
    if (!profile) return;
    for (const PremiumActualPrice& stored : profile->GetActualPrices<PremiumActualPrice>()) {
        for (const auto& product : _products) {
            if (product && product->Id == stored.Id) {
                product->Id = stored.Id;
                product->PriceTitle = stored.PriceTitle;
                product->Price = stored.Price;
                // The first product with the id takes the stored price, and the search moves on to
                // the next stored entry.
                break;
            }
        }
    }
}

void PremiumMarket::LogProducts() const {
    for (const auto& product : _products) {
        StoreLog(_log, core::ELogType::Info,
                 "[PremiumMarket] Product: " + product->Id + " " + product->PriceTitle + " " +
                     std::to_string(product->Price));
    }
}

// Reads price and currency of each product from the in-app manager, so it may run only after that
// manager is initialized. Price is kept as an integer in hundredths, so 4.99 becomes 499;
// ProcessPurchasing divides by 100 to get back to currency units.
void PremiumMarket::ApplyStorePrices() {
    std::vector<PremiumActualPrice> prices;
    prices.reserve(_products.size());
    for (const auto& product : _products) {
        const core::Decimal price = _inAppManager.GetPrice(product->Id);
        // In hundredths, rounded: the whole part alone under-reported 4.99 as 4.
        product->Price = StorePrice::Hundredths(price);
        const std::string currency = _inAppManager.GetPriceCurrency(product->Id);
        // Without a currency code the price is shown in the format of the device culture, so the
        // product still has a title.
        if (currency.empty()) {
            product->PriceTitle = core::CurrencyFormatter::FormatCurrentCultureCurrency(price, 0);
            StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Currency is null or empty product " + product->Id);
        } else {
            product->PriceTitle = core::CurrencyFormatter::GetCurrencyString(price, currency);
        }
        StoreLog(_log, core::ELogType::Info,
                 "[PremiumMarket] Product: " + product->Id + " " + product->PriceTitle + " " +
                     std::to_string(product->Price));
        prices.push_back({product->Id, product->PriceTitle, product->Price});
    }
    // Saved into the profile as one full list, which replaces the former one; ApplyStoredPrices
    // reads it at the next start.
    if (save::ISaveStorage* profile = Profile()) profile->SetActualPrices<PremiumActualPrice>(prices);
}

// Sets done when the cloud services have started and also when they have failed. The start routine
// waits on this flag without a time limit, so a path that left it false would keep the store
// closed.
void PremiumMarket::InitializeGamingServices(std::shared_ptr<bool> done) {
    platform::engine::Host* host = platform::engine::Host::TryCurrent();
    if (!host) {
        StoreLog(_log, core::ELogType::Error, "[PremiumMarket] Cloud services not started: no host");
        *done = true;
        return;
    }
    // The callback captures the log and the flag but not this, so it can arrive after the store is
    // gone.
    core::LogSystem* log = _log;
    platform::purchases::CloudServices::Initialize(host->Dispatcher(), "production", [done, log](std::exception_ptr error) {
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                StoreLog(log, core::ELogType::Error, std::string("[PremiumMarket] Cloud services failed: ") + e.what());
            } catch (...) {
                StoreLog(log, core::ELogType::Error, "[PremiumMarket] Cloud services failed");
            }
        }
        *done = true;
    });
}

// The start as a coroutine: stored prices, cloud services, in-app store, real prices, then the
// initialized signal. The alive flag is taken by value, so it stays readable even if the store has
// been destroyed. It must be checked after each co_await, before any member is used.
platform::routines::Routine PremiumMarket::_Initialize(std::shared_ptr<bool> alive) {
    _isInitialized = false;
    ApplyStoredPrices();
    auto servicesDone = std::make_shared<bool>(false);
    InitializeGamingServices(servicesDone);
    const auto servicesStarted = [servicesDone] { return *servicesDone; };
    co_await WaitUntil(servicesStarted);
    if (!*alive) co_return;
    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Cloud services initialized");
    // Uses the tables as they are at this moment, after the wait, so products replaced while the
    // services were starting are the ones registered.
    _inAppManager.InitializeStore(_products, _customStorePrefixes);
    bool failed = false;
    for (;;) {
        if (!*alive) co_return;
        if (_inAppManager.IsInitialized()) break;
        if (_inAppManager.IsInitializationFailed()) {
            StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] InAppManager initialization failed");
            // A QA build gives up after the first failure and opens with stored prices, so testers
            // aren't stuck without a store. Other builds stay in the loop and try again until the
            // store starts or the run is cancelled.
            if (_gameVersion.VersionType == core::GameVersionType::QA) {
                failed = true;
                break;
            }
            // A retry comes at least ten seconds after the failure and waits for the network as
            // well, so an offline device doesn't keep asking the store.
            co_await WaitForSeconds(10.0f);
            if (!*alive) co_return;
            co_await WaitWhile([this] { return !_networkManager.IsNetworkAviability(); });
            if (!*alive) co_return;
            _inAppManager.InitializeStore(_products, _customStorePrefixes);
        }
        // Gives the frame back between polls; without it the loop would block the main thread
        // while the store is starting.
        co_await NextFrame();
    }
    if (failed) {
        StoreLog(_log, core::ELogType::Error, "[PremiumMarket] InAppManager init failed, load stored prices");
        // Applied a second time because remote settings may have replaced the products since the
        // first call.
        ApplyStoredPrices();
        LogProducts();
    } else {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] InAppManager initialization success");
        ApplyStorePrices();
    }
    // Set before the signal, so a listener that starts a purchase from its handler isn't turned
    // away. This holds for the failed QA start too.
    _isInitialized = true;
    _signalBus.Fire(PremiumMarketInitializedSignal{});
}

// ---- purchases ----

bool PremiumMarket::IsStoreIdOf(const std::string& productId, const std::string& storeId) const {
    // A sale may have no separate SaleId. Without this check an empty id would equal an empty
    // store id and match the wrong product.
    if (productId.empty()) return false;
    const std::string android = StorePurchaseManager::GetStoreProductId(productId);
    // The same product can be named in three ways: by its plain id, by its converted store id, or
    // by that store id with the custom Apple prefix applied. All three are accepted, so one lookup
    // serves both platforms and purchases delivered later.
    return storeId == productId || storeId == android ||
           storeId == _customStorePrefixes.GetCustomProductId("AppleAppStore", android);
}

// Finds what a store id stands for. Open sale purchases are searched before plain products,
// because a sale can share its id with a normal product and the payment would then lose its sale
// name. Returns an empty result when nothing matches.
PremiumMarket::Granted PremiumMarket::FindPurchased(const std::string& storeId) const {
    for (const auto& pair : _saleProductPairs) {
        if (pair && pair->Product && (IsStoreIdOf(pair->Product->SaleId, storeId) || IsStoreIdOf(pair->Product->Id, storeId))) {
            return {nullptr, pair};
        }
    }
    for (const auto& product : _products) {
        if (product && IsStoreIdOf(product->Id, storeId)) return {product, nullptr};
    }
    return {};
}

bool PremiumMarket::WasGranted(const std::string& transactionId) const {
    const save::ISaveStorage* profile = Profile();
    // An empty transaction id can't be told apart from another empty one, so it never counts as
    // granted. Without a profile the answer is false as well.
    if (!profile || transactionId.empty()) return false;
    const auto granted = profile->Get<std::vector<std::string>>(kGrantedTransactionsKey, {});
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

void PremiumMarket::Consume(const BuyResultArgs& args) {
    // Without a transaction id there is nothing the store could confirm.
    if (args.TransactionId.empty()) return;
    // The callback takes copies of the log pointer and the id, since the answer may come after the
    // store object is gone.
    core::LogSystem* log = _log;
    const std::string transaction = args.TransactionId;
    _inAppManager.ConfirmPendingPurchase(args, [log, transaction](bool consumed) {
        if (!consumed) {
            StoreLog(log, core::ELogType::Trace,
                     "[PremiumMarket] Purchase " + transaction + " not consumed yet; it comes back at the next start");
        }
    });
}

// Second half of a successful grant: records the transaction id, saves, then consumes. If the game
// dies between the save and the consumption, the redelivered purchase is found by WasGranted and
// only consumed. With the order reversed, a crash could leave a consumed purchase whose grant was
// never saved.
void PremiumMarket::FinishGrant(const BuyResultArgs& args) {
    if (save::ISaveStorage* profile = Profile(); profile && !args.TransactionId.empty()) {
        auto granted = profile->Get<std::vector<std::string>>(kGrantedTransactionsKey, {});
        granted.push_back(args.TransactionId);
        // Drops the oldest ids from the front: with 201 entries the erase runs from begin to end
        // minus 200 and removes exactly one.
        if (granted.size() > kGrantedTransactionsKept) {
            granted.erase(granted.begin(), granted.end() - static_cast<std::ptrdiff_t>(kGrantedTransactionsKept));
        }
        profile->Set<std::vector<std::string>>(kGrantedTransactionsKey, granted);
    }
    // The grant is on disk before the store hears of the consumption.
    _saveManager.Save(true);
    Consume(args);
}

// Common path of live and deferred purchases. It checks the receipt, picks the product, grants it
// and reports the result through done. The expected product is what the caller believes was
// bought; the receipt decides. If the store is destroyed before the receipt check answers, done is
// not called.
void PremiumMarket::CheckAndGrant(const BuyResultArgs& args, Granted expected, platform::engine::Vector3 position,
                                  bool fromMarket, bool deferred, GrantDone done) {
    // Asked before the receipt check, so a redelivered purchase can be consumed without waiting
    // for the validator.
    if (WasGranted(args.TransactionId)) {
        StoreLog(_log, core::ELogType::Trace,
                 "[PremiumMarket] Purchase " + args.TransactionId + " was granted before; consumed only");
        Consume(args);
        done(GrantEnd::AlreadyGranted, expected, {});
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _receiptValidator.Check(
        args,
        [this, alive, args, expected, position, fromMarket, deferred, done](const ReceiptCheck& check) {
            if (alive.expired()) return;
            // Asked again because the same transaction may have been delivered twice and granted
            // through the other delivery while this check was under way.
            if (WasGranted(args.TransactionId)) {
                Consume(args);
                done(GrantEnd::AlreadyGranted, expected, {});
                return;
            }
            // What the signed receipt names is what is granted.
            Granted what = expected;
            // Null when a deferred purchase matched nothing in the tables. The match below then
            // fails at once, and the product is looked up by the id in the receipt instead.
            const PremiumProduct* named = expected.Product();
            const bool matches =
                named && (expected.pair ? (IsStoreIdOf(expected.pair->Product->SaleId, check.ProductStoreId) ||
                                           IsStoreIdOf(named->Id, check.ProductStoreId))
                                        : IsStoreIdOf(named->Id, check.ProductStoreId));
            // If the caller expected product A but the receipt names B, B is looked up and
            // granted. A sale counts as matching by its SaleId or its Id.
            if (!matches) what = FindPurchased(check.ProductStoreId);
            if (!what) {
                done(GrantEnd::Unknown, what, "no product " + check.ProductStoreId);
                return;
            }
            BuyResultArgs verified = args;
            verified.Validated = true;
            try {
                // An exception here skips FinishGrant, so the transaction is neither recorded nor
                // consumed and the purchase can be tried again.
                ProcessPurchasing(*what.Product(), verified, position, what.SaleName(), fromMarket, deferred);
            } catch (const std::exception& error) {
                done(GrantEnd::Failed, what, error.what());
                return;
            }
            FinishGrant(verified);
            done(GrantEnd::Granted, what, {});
        },
        [alive, expected, done](ReceiptCheckException::Kind kind, const std::string& why) {
            if (alive.expired()) return;
            // An unreachable validator says nothing about the receipt, so the purchase stays
            // pending and is checked again later. Any other kind is a refusal.
            done(kind == ReceiptCheckException::Kind::Unreachable ? GrantEnd::Pending : GrantEnd::Refused, expected,
                 why);
        });
}

void PremiumMarket::ReportError(const std::string& message) {
    _gameAnalyticsGroup.LogException(std::runtime_error(message));
    StoreLog(_log, core::ELogType::Error, message);
}

// Buys a plain product. The callbacks hold the shared product pointer, so a table rebuild during
// the payment doesn't free it. The outcome of CheckAndGrant decides whether the purchase is
// finished, put in the deferred list or refused.
void PremiumMarket::PurchaseProduct(platform::engine::Vector3 position, const ProductPtr& product, Success success,
                                    Failure failure) {
    if (!_isInitialized) {
        if (failure) failure(BuyRequestFailureReason::NotInitialized);
        return;
    }
    // A null product is reported with the same reason as a duplicate, and the store is not
    // contacted in either case.
    if (!product || _inAppManager.IsDuplicated(product->Id)) {
        if (failure) failure(BuyRequestFailureReason::DuplicateTransaction);
        return;
    }
    StoreLog(_log, core::ELogType::Debug, "[PremiumMarket] Try purchase bundle, product [" + product->Id + "]");
    // The payment can take any length of time, so the callbacks hold a weak pointer and return
    // without touching the store once it has expired.
    std::weak_ptr<bool> alive = _alive;
    _inAppManager.BuyProductID(
        product->Id,
        [this, alive, position, product, success, failure](const BuyResultArgs& args) {
            if (alive.expired()) return;
            CheckAndGrant(args, {product, nullptr}, position, true, false,
                          [this, product, args, success, failure](GrantEnd end, const Granted&, const std::string& error) {
                              switch (end) {
                                  case GrantEnd::Granted:
                                  // For the player a purchase granted earlier is a success as
                                  // well; CheckAndGrant has already consumed it without giving the
                                  // items twice.
                                  case GrantEnd::AlreadyGranted:
                                      if (success) success();
                                      return;
                                  case GrantEnd::Failed:
                                      ReportError("[PremiumMarket] Purchase product [" + product->Id +
                                                  "] error: " + error);
                                      // Not consumed: it comes back as a deferred purchase.
                                      OnDeferredProductAdded({args, EProductSourceType::Defereed});
                                      return;
                                  case GrantEnd::Pending:
                                      // The payment went through but couldn't be checked, so it
                                      // joins the deferred list and is saved before the window
                                      // hears that it is pending.
                                      OnDeferredProductAdded({args, EProductSourceType::Defereed});
                                      _gameAnalyticsGroup.InAppError(BuyRequestFailureReason::ExistingPurchasePending);
                                      if (failure) failure(BuyRequestFailureReason::ExistingPurchasePending);
                                      return;
                                  case GrantEnd::Refused:
                                  // A refused receipt and a receipt naming an unknown product end
                                  // the same way here: reported as an invalid signature and not
                                  // put in the deferred list.
                                  case GrantEnd::Unknown:
                                      ReportError("[PremiumMarket] Purchase product [" + product->Id +
                                                  "] refused: " + error);
                                      _gameAnalyticsGroup.InAppError(BuyRequestFailureReason::SignatureInvalid);
                                      if (failure) failure(BuyRequestFailureReason::SignatureInvalid);
                                      return;
                              }
                          });
        },
        [this, alive, failure](BuyRequestFailureReason reason) {
            if (alive.expired()) return;
            _gameAnalyticsGroup.InAppError(reason);
            if (failure) failure(reason);
        });
}

// Buys a product as part of a sale. It follows the plain purchase but also keeps a sale pair for
// as long as the payment is open, so the sale can still be named if the purchase ends in a later
// run.
void PremiumMarket::PurchaseProduct(platform::engine::Vector3 position, const std::shared_ptr<SaleV2>& sale,
                                    const std::shared_ptr<SaleManager::Sale>& saleProduct, bool fromMarket,
                                    Success success, Failure failure) {
    if (!_isInitialized) {
        if (failure) failure(BuyRequestFailureReason::NotInitialized);
        return;
    }
    if (!sale || !saleProduct || _inAppManager.IsDuplicated(saleProduct->Id)) {
        if (failure) failure(BuyRequestFailureReason::DuplicateTransaction);
        return;
    }
    auto pair = std::make_shared<SaleProductPair>(SaleProductPair{saleProduct, sale});
    // Added before the store is asked, because FindPurchased recognises a sale payment through
    // this list.
    _saleProductPairs.push_back(pair);
    // Saved now: a game that quits mid-purchase still knows the payment is a sale's.
    WriteSalePairs();
    _saveManager.Save(false);
    StoreLog(_log, core::ELogType::Debug,
             "[PremiumMarket] Try purchase sale [" + sale->Name + "], product [" + saleProduct->Id + "]");
    std::weak_ptr<bool> alive = _alive;
    _inAppManager.BuyProductID(
        saleProduct->Id,
        [this, alive, position, pair, fromMarket, success, failure](const BuyResultArgs& args) {
            if (alive.expired()) return;
            StoreLog(_log, core::ELogType::Trace,
                     "[PremiumMarket] Purchased sale is [" + pair->Sale->Name + "], product [" + pair->Product->Id + "]");
            CheckAndGrant(
                args, {nullptr, pair}, position, fromMarket, false,
                [this, pair, args, success, failure](GrantEnd end, const Granted& what, const std::string& error) {
                    const std::string name = pair->Sale->Name;
                    const std::string id = pair->Product->Id;
                    switch (end) {
                        case GrantEnd::Granted:
                        case GrantEnd::AlreadyGranted:
                            try {
                                // The receipt may have led to another open pair than the one
                                // started here, and then that one is closed. If the grant went to
                                // a plain product, or the purchase had been granted before without
                                // a pair, this purchase's own pair is removed.
                                RemovePair(what.pair ? what.pair : pair);
                                _saleManager.SaveSales();
                                if (success) success();
                            } catch (const std::exception& e) {
                                // The items are already granted and saved at this point, so an
                                // exception from saving the sales or from the window's callback is
                                // reported and doesn't undo the purchase.
                                ReportError("[PremiumMarket] Purchase sale [" + name + "], [" + id + "] error: " + e.what());
                            }
                            return;
                        case GrantEnd::Failed:
                            ReportError("[PremiumMarket] Purchase sale [" + name + "], [" + id + "] error: " + error);
                            OnDeferredProductAdded({args, EProductSourceType::Defereed});
                            return;
                        case GrantEnd::Pending:
                            // The pair stays: the purchase comes back as a deferred sale purchase.
                            OnDeferredProductAdded({args, EProductSourceType::Defereed});
                            _gameAnalyticsGroup.InAppError(BuyRequestFailureReason::ExistingPurchasePending);
                            if (failure) failure(BuyRequestFailureReason::ExistingPurchasePending);
                            return;
                        case GrantEnd::Refused:
                        case GrantEnd::Unknown:
                            ReportError("[PremiumMarket] Purchase sale [" + name + "], [" + id + "] refused: " + error);
                            RemovePair(pair);
                            _gameAnalyticsGroup.InAppError(BuyRequestFailureReason::SignatureInvalid);
                            if (failure) failure(BuyRequestFailureReason::SignatureInvalid);
                            return;
                    }
                });
        },
        [this, alive, pair, failure](BuyRequestFailureReason reason) {
            if (alive.expired()) return;
            _gameAnalyticsGroup.InAppError(reason);
            // No payment was made, so the pair has to go; left in the list, it would claim a later
            // purchase with the same id for this sale.
            RemovePair(pair);
            if (failure) failure(reason);
        });
}

void PremiumMarket::RemovePair(const std::shared_ptr<SaleProductPair>& pair) {
    // Compares pointers, not contents: two attempts at the same sale have equal pairs, and each
    // must remove its own. A pair that is already gone is ignored.
    const auto it = std::find(_saleProductPairs.begin(), _saleProductPairs.end(), pair);
    if (it == _saleProductPairs.end()) return;
    _saleProductPairs.erase(it);
    WriteSalePairs();
}

// Replaces the stored list with copies of the open pairs. This changes the profile in memory;
// callers that need it on disk call Save afterwards.
void PremiumMarket::WriteSalePairs() {
    save::ISaveStorage* profile = Profile();
    if (!profile) return;
    save::List<SaleProductPair> pairs;
    for (const auto& pair : _saleProductPairs) {
        if (pair) pairs.push_back(*pair);
    }
    profile->SetSaleProductPairs<SaleProductPair>(pairs);
}

void PremiumMarket::WriteDeferred() {
    if (save::ISaveStorage* profile = Profile()) profile->SetDefereedProducts<BuyResultArgs>(_defereedProducts);
}

// Books one verified purchase: payer statistics, analytics, then the items, a save and the
// purchase signal. It throws before changing anything if there is no profile, and CheckAndGrant
// turns the exception into a failed grant. The caller records and consumes the transaction
// afterwards.
void PremiumMarket::ProcessPurchasing(PremiumProduct& product, const BuyResultArgs& args,
                                      platform::engine::Vector3 position, const std::string& saleName, bool fromMarket,
                                      bool deferred) {
    save::ISaveStorage* profile = Profile();
    if (!profile) throw std::runtime_error("no active profile");
    // The flag is set along with the event, so the first purchase is reported once per profile.
    if (!profile->GetIsPayUser()) {
        profile->SetIsPayUser();
        _gameAnalyticsGroup.FirstPurchase();
    }
    // Price is in hundredths: 499 becomes 4.99 in the purchase's currency, and the currency
    // manager converts that into the common value used for revenue and the maximum below.
    const float dollars = _currencyManager.GetValue(args.CurrencyType, static_cast<float>(product.Price) / 100.0f);
    const float coefficient = profile->GetLocationInfo<online::LocationDescription>().revenue;
    profile->SetTotalRevenue(profile->GetTotalRevenue() + dollars);
    profile->IncreaseNumberOfPurchase();
    profile->SetLastPurchase(LocalNowText());
    if (dollars > profile->GetMaximumPayUser()) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] New max price for product: " + DecimalText(dollars));
        profile->SetMaximumPayUser(dollars);
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] New max price for product saved");
    }
    _saveManager.Save(true);

    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Set new max bundle");
    // The place is the position among products of the same type: the third pack in the table gets
    // 2, however many other products stand before it. The match is by address, so a sale product,
    // which isn't an element of _products, leaves place at -1.
    int place = -1;
    int index = 0;
    for (const auto& candidate : _products) {
        if (!candidate || candidate->Type != product.Type) continue;
        if (candidate.get() == &product) {
            place = index;
            break;
        }
        ++index;
    }
    // Packs and the remaining types keep separate maximums, and each one only rises. A place of -1
    // can't replace a stored position.
    if (product.Type == PremiumProductType::pack) {
        if (profile->GetMaxHardPack() < place) profile->SetMaxHardPack(place);
    } else if (profile->GetMaxBundle() < place) {
        profile->SetMaxBundle(place);
    }

    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Send analytics");
    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] ProductId: " + product.Id + ", storeId: " + args.Id);
    _gameAnalyticsGroup.InAppPurchaseReceived(product, saleName, dollars);
    analytics::RevenueEventData revenue;
    revenue.BuyResultArgs = args;
    revenue.Product = args.Id;
    revenue.Quantity = 1;
    revenue.FromMarket = fromMarket;
    revenue.SaleName = saleName;
    revenue.Coefficient = coefficient;
    revenue.Verified = false;
    _gameAnalyticsGroup.LogRevenue(revenue);

    // A deferred purchase is granted without icons or sounds, since there is no product button for
    // the icons to start from.
    if (deferred) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Deferred Purchasing");
        ReceiveProduct(product);
    } else {
        GrantWithEffects(product, position);
    }

    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Before Save IAP");
    _saveManager.Save(false);
    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Save IAP");
    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Send PremiumMarketIAPPurchaseSignal");
    // Fired after the items are granted and Save has been called, so listeners see the new
    // balances.
    _signalBus.Fire(PremiumMarketIAPPurchaseSignal{product.Id, saleName});
    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] End ProcessPurchasing");
}

// Gives the boosters and bonuses of a product and, if a callback is passed, calls it with the
// count and icon of each item actually given. Coins and energy are left to the callers, because
// they are shown differently. The callback runs before this method returns.
void PremiumMarket::GrantItems(const PremiumProduct& product, bool logEnds,
                              const std::function<void(int, const std::string&)>& granted) {
    if (!product.Boosters.empty()) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase Boosters");
        for (const PremiumBoosterSubProduct& booster : product.Boosters) {
            const int count = Bounded(booster.Count);
            if (booster.IsInfinity) {
                // For a timed booster Count is divided by 60 as an integer, so only full units of
                // 60 count: 3600 gives 60, and 150 gives 2.
                _boosterManager.IncreaseBoosterInfinityTime(booster.BoosterType, static_cast<float>(count / 60));
            } else {
                _boosterManager.IncreaseBoosterCount(booster.BoosterType, count);
            }
            // A count clamped to zero gives the player nothing, so no icon is shown for it.
            if (granted && count > 0) granted(count, _boosterManager.GetMarketIcon(booster.BoosterType));
        }
        if (logEnds) StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase Boosters end");
    }
    if (!product.Bonuses.empty()) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase Bonuses");
        for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
            const int count = Bounded(bonus.Count);
            _bonusManager.IncreaseBonusCount(bonus.BonusType, count);
            if (granted && count > 0) granted(count, _bonusManager.GetMarketIcon(bonus.BonusType));
        }
        if (logEnds) StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase Bonuses end");
    }
}

// Grants a live purchase. In the menu it adds sounds, flying icons and a coin counter that climbs
// as the icons land; in other game states the items are added without them.
void PremiumMarket::GrantWithEffects(const PremiumProduct& product, platform::engine::Vector3 position) {
    const bool inMenu = _gameManager.GetCurrentState() == save::GameState::Menu;
    // False without an item manager, as fly uses that pointer unchecked. The sounds still play,
    // and the coin counter jumps straight to the final amount.
    const bool flying = inMenu && _droppableItemManager != nullptr;
    const auto playSound = [this] {
        fx::UIAudioPlaySignal sound;
        sound.AudioClip = fx::AudioUIHandler::EUIAudioClip::MenuGemFlying;
        _signalBus.Fire(sound);
    };
    // Sends up to kMaxFlyingIcons icons from the given point to a display element. The number of
    // icons is only for show; the amounts are granted separately, so a cut-short animation costs
    // the player nothing.
    const auto fly = [this](platform::engine::Vector3 from, int count, const std::string& icon,
                            fx::UIDisplayElementType to, fx::FXDroppableItemManager::ItemAction arrived,
                            fx::FXDroppableItemManager::Action all) {
        fx::FXDroppableItem::Settings settings;
        settings.Icon.name = icon;
        settings.ShowCount = false;
        auto items = _droppableItemManager->SpawnItem(from, std::min(count, kMaxFlyingIcons), settings, true);
        _droppableItemManager->CompleteItem(items, to, {}, std::move(arrived), std::move(all));
    };

    const int coins = Bounded(product.Coins);
    if (coins > 0) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase Coins");
        if (inMenu) {
            StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] in GameState.Menu");
            playSound();
            // Read before the increase, because the counter has to start from the old balance. It
            // is shared, since the arrival callbacks run after this method has returned.
            auto shown = std::make_shared<int>(_coinManager.GetCount());
            _coinManager.Increase(coins, false);
            const int n = std::min(coins, kMaxFlyingIcons);
            // The division may leave a remainder: 105 coins on 10 icons give steps of 10 and a sum
            // of 100. The last signal carries the real wallet balance and makes up the missing 5.
            const int step = coins / n;
            if (flying) {
                // The arrival callbacks hold the bus and the wallet directly, so they don't depend
                // on the store object while the icons are in the air.
                platform::signals::SignalBus* bus = &_signalBus;
                ICoinManager* wallet = &_coinManager;
                fly(position, n, _coinManager.CoinIcon(), fx::UIDisplayElementType::CoinCounter,
                    [bus, shown, step](fx::FXDroppableItem*) {
                        *shown += step;
                        bus->Fire(std::make_shared<CoinsUpdatedSignal>(CoinsUpdatedSignal{*shown, false}));
                    },
                    [bus, wallet] {
                        bus->Fire(std::make_shared<CoinsUpdatedSignal>(CoinsUpdatedSignal{wallet->GetCount(), true}));
                    });
            } else {
                _signalBus.Fire(std::make_shared<CoinsUpdatedSignal>(CoinsUpdatedSignal{_coinManager.GetCount(), true}));
            }
        } else {
            StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] in back");
            _coinManager.Increase(coins, true);
        }
    }
    // Stays empty outside the menu, and GrantItems then skips the effects. It captures locals by
    // reference, so it must not be kept beyond the call to GrantItems.
    std::function<void(int, const std::string&)> shown;
    if (inMenu) {
        shown = [&](int count, const std::string& icon) {
            playSound();
            if (flying) fly(position, count, icon, fx::UIDisplayElementType::MainMenu, {}, {});
        };
    }
    GrantItems(product, false, shown);
    // A negative value from the tables becomes zero and grants nothing; a value that is too large
    // is cut to kMaxEnergyHours.
    const int hours = std::clamp(product.EnergyHours, 0, kMaxEnergyHours);
    if (hours > 0) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase EnergyHours");
        _energyManager.AddInfinityEnergy(static_cast<float>(hours));
    }
}

// ---- deferred purchases, coin purchases, content grants ----

void PremiumMarket::OnDeferredProductAdded(const DefereedProductAdded& signal) {
    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Deferred Purchase delay");
    // The purchase callbacks also call this method directly, so a payment that couldn't be
    // finished and one delivered by signal enter the list under the same rules.
    const BuyResultArgs& args = signal.ResultArgs;
    if (WasGranted(args.TransactionId)) {
        // Granted in an earlier run that ended before the store heard of it.
        Consume(args);
        return;
    }
    // A purchase the store delivers again while it waits here is kept once.
    const bool known = !args.TransactionId.empty() &&
                       std::any_of(_defereedProducts.begin(), _defereedProducts.end(), [&](const BuyResultArgs& entry) {
                           return entry.TransactionId == args.TransactionId;
                       });
    // Purchases without a transaction id can't be compared, so each of those is added.
    if (!known) _defereedProducts.push_back(args);
    WriteDeferred();
    _saveManager.Save(false);
}

void PremiumMarket::OnSceneLoaded(const app::SceneLoadedSignal& signal) {
    // One purchase is worked on per menu load. While _applying is set, another load must not start
    // the same front entry a second time.
    if (signal.Scene != app::EScene::Menu || _defereedProducts.empty() || _applying) return;
    // A copy, because the list changes while the purchase is being processed.
    const BuyResultArgs entry = _defereedProducts.front();
    // An entry without a product id can't be matched to anything; it is dropped so it doesn't
    // block the ones behind it.
    if (entry.Id.empty()) {
        _defereedProducts.erase(_defereedProducts.begin());
        WriteDeferred();
        _saveManager.Save(false);
        return;
    }
    DeferredProductApply(entry);
}

// Takes a settled purchase off the list and saves. The save also carries changes made to the
// profile just before, such as a removed sale pair.
void PremiumMarket::RemoveDeferred(const std::string& transactionId) {
    const auto it = std::find_if(_defereedProducts.begin(), _defereedProducts.end(),
                                 [&](const BuyResultArgs& entry) { return entry.TransactionId == transactionId; });
    if (it != _defereedProducts.end()) _defereedProducts.erase(it);
    WriteDeferred();
    _saveManager.Save(false);
}

void PremiumMarket::DeferredFailed(const BuyResultArgs& args) {
    // The counter starts at zero for a new id, so the first failure gives 1. It is held in memory
    // here, not written with the list.
    const int tries = ++_failedGrants[args.TransactionId];
    // Kept at the back, so the others get their turn.
    const auto it = std::find(_defereedProducts.begin(), _defereedProducts.end(), args);
    if (it != _defereedProducts.end()) _defereedProducts.erase(it);
    // With kDeferredTries at 3, the first and second failures put the purchase back in the queue,
    // and the third moves it to the kept list in the profile. Nothing is consumed on this path.
    if (tries < kDeferredTries) {
        _defereedProducts.push_back(args);
    } else if (save::ISaveStorage* profile = Profile()) {
        auto kept = profile->Get<save::List<BuyResultArgs>>(kKeptDeferredKey, {});
        kept.push_back(args);
        profile->Set<save::List<BuyResultArgs>>(kKeptDeferredKey, kept);
        StoreLog(_log, core::ELogType::Error,
                 "[PremiumMarket] Deferred purchase " + args.Id + " kept aside after " + std::to_string(tries) + " tries");
    }
    WriteDeferred();
    _saveManager.Save(false);
}

void PremiumMarket::DeferredProductApply(const BuyResultArgs& purchase) {
    // An empty result doesn't end the attempt: CheckAndGrant looks the product up again by the id
    // the receipt names.
    const Granted found = FindPurchased(purchase.Id);
    if (found.pair) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Deferred Purchase " + purchase.Id + " is sale!");
    } else if (found.product) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Deferred Purchase " + purchase.Id + " is simple product!");
    } else {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Deferred Purchase " + purchase.Id + " no found!");
    }
    // Set before the call because CheckAndGrant may call done before it returns, for instance when
    // the purchase was granted earlier. Set afterwards, it would stay on and block all later
    // entries.
    _applying = purchase.TransactionId;
    // The position is empty because no icons fly on the deferred path; the last two arguments mark
    // the purchase as made from the market and as deferred.
    CheckAndGrant(purchase, found, {}, true, true,
                  [this, purchase](GrantEnd end, const Granted& what, const std::string& error) {
                      _applying.reset();
                      switch (end) {
                          case GrantEnd::Granted:
                              // The pair goes first, so the save in RemoveDeferred writes both
                              // changes together.
                              if (what.pair) RemovePair(what.pair);
                              RemoveDeferred(purchase.TransactionId);
                              ShowResult(static_cast<int>(ui::PurchaseResultWindow::WindowState::Success));
                              return;
                          case GrantEnd::AlreadyGranted:
                              // No result window here, as the items were given out in an earlier
                              // grant.
                              RemoveDeferred(purchase.TransactionId);
                              return;
                          case GrantEnd::Pending:
                              // Tried again at the next menu load.
                              return;
                          case GrantEnd::Refused:
                              StoreLog(_log, core::ELogType::Error,
                                       "[PremiumMarket] Deferred purchase " + purchase.Id + " refused: " + error);
                              // A refusal is final, so the entry leaves the list instead of being
                              // tried again.
                              RemoveDeferred(purchase.TransactionId);
                              ShowResult(static_cast<int>(ui::PurchaseResultWindow::WindowState::Cancel));
                              return;
                          case GrantEnd::Unknown:
                              _gameAnalyticsGroup.InAppError(BuyRequestFailureReason::ProductNotAvailable);
                              _inAppManager.OnException(InAppExceptions::GetBuyRequestFailureException(
                                  BuyRequestFailureReason::ProductNotAvailable, purchase.Id));
                              // The product may appear in the tables later, for example with new
                              // remote settings, so the purchase is tried again within the limit.
                              DeferredFailed(purchase);
                              ShowResult(static_cast<int>(ui::PurchaseResultWindow::WindowState::Cancel));
                              return;
                          case GrantEnd::Failed:
                              if (what.pair) {
                                  ReportError("[PremiumMarket] Deferred sale [" + what.SaleName() + ":" +
                                              what.pair->Product->Id + "] error: " + error);
                              } else {
                                  ReportError("[PremiumMarket] Deferred product [" + purchase.Id + "] error: " + error);
                              }
                              DeferredFailed(purchase);
                              return;
                      }
                  });
}

void PremiumMarket::ShowResult(int state) {
    if (!_windowManager) return;
    // Showing the window is the last step, after the purchase has been settled; if that fails it
    // is logged and doesn't reach the purchase callback.
    try {
        ui::PurchaseResultWindow::WindowParams params;
        params.State = static_cast<ui::PurchaseResultWindow::WindowState>(state);
        _windowManager->Show<ui::PurchaseResultWindow>({std::any(params)});
    } catch (const std::exception& error) {
        StoreLog(_log, core::ELogType::Error, std::string("[PremiumMarket] Purchase result not shown: ") + error.what());
    }
}

// Grants a whole product without sounds or icons, for deferred purchases and content grants. It
// applies the same limits as GrantWithEffects, so a product gives the same amounts on both paths;
// a change to one belongs in the other too.
void PremiumMarket::ReceiveProduct(const PremiumProduct& product) {
    const int coins = Bounded(product.Coins);
    if (coins > 0) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase Coins");
        _coinManager.Increase(coins, true);
    }
    GrantItems(product, true, {});
    const int hours = std::clamp(product.EnergyHours, 0, kMaxEnergyHours);
    if (hours > 0) {
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase EnergyHours");
        _energyManager.AddInfinityEnergy(static_cast<float>(hours));
        StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] increase EnergyHours end");
    }
}

// Buys boosters and bonuses for coins. Here product.Price is a number of coins, not hundredths of
// a currency. No platform store or receipt is involved, so the purchase is decided and finished
// within this call.
void PremiumMarket::PurchaseHardProduct(platform::engine::Vector3 position, const PremiumProduct& product,
                                        Success success, Success failure) {
    // Checked before anything is given out, because the coins are taken at the very end. A
    // negative price is refused here, so it never reaches Decrease.
    if (product.Price < 0 || !_coinManager.HasCount(product.Price)) {
        if (failure) failure();
        return;
    }
    const bool inMenu = _gameManager.GetCurrentState() == save::GameState::Menu;
    const auto flyIcons = [this, inMenu](platform::engine::Vector3 from, int count, const std::string& icon) {
        // Outside the menu there is neither sound nor flying icon; the items themselves are
        // granted in the loops below either way.
        if (!inMenu) return;
        fx::UIAudioPlaySignal sound;
        sound.AudioClip = fx::AudioUIHandler::EUIAudioClip::MenuGemFlying;
        _signalBus.Fire(sound);
        if (!_droppableItemManager) return;
        fx::FXDroppableItem::Settings settings;
        settings.Icon.name = icon;
        auto items = _droppableItemManager->SpawnItem(from, std::min(count, kMaxFlyingIcons), settings, true);
        _droppableItemManager->CompleteItem(items, fx::UIDisplayElementType::MainMenu);
    };
    for (const PremiumBoosterSubProduct& booster : product.Boosters) {
        const int count = Bounded(booster.Count);
        // Items with no amount are skipped completely, so they send no purchase event either.
        if (count <= 0) continue;
        _gameAnalyticsGroup.ItemPurchase(CoinMarket::ItemTypeOf(booster.BoosterType), count,
                                         product.Price);
        flyIcons(position, count, _boosterManager.GetMarketIcon(booster.BoosterType));
        if (booster.IsInfinity) {
            _boosterManager.IncreaseBoosterInfinityTime(booster.BoosterType, static_cast<float>(count / 60));
        } else {
            _boosterManager.IncreaseBoosterCount(booster.BoosterType, count);
        }
    }
    for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
        const int count = Bounded(bonus.Count);
        if (count <= 0) continue;
        _gameAnalyticsGroup.ItemPurchase(CoinMarket::ItemTypeOf(bonus.BonusType), count, product.Price);
        _bonusManager.IncreaseBonusCount(bonus.BonusType, count);
        flyIcons(position, count, _bonusManager.GetMarketIcon(bonus.BonusType));
    }
    // The price is taken once for the whole product, however many items it holds, and success is
    // called after the balance has changed.
    _coinManager.Decrease(product.Price);
    if (success) success();
}

// Grants a product that comes with downloaded content. The items arrive without effects, and the
// payer statistics in the profile are left alone, unlike in ProcessPurchasing.
void PremiumMarket::ProcessDlcPurchasing(const PremiumProduct& product, const std::string& contentId) {
    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Receive DLC " + contentId);
    ReceiveProduct(product);
    _gameAnalyticsGroup.DLCPurchased(contentId);
    analytics::RevenueEventData revenue;
    // There is no store transaction behind this grant, so the purchase record is filled by hand
    // with the product id and price, and its transaction id is left unset.
    revenue.BuyResultArgs.Id = product.Id;
    // In currency units, as a live purchase's price is.
    revenue.BuyResultArgs.Price = StorePrice::FromHundredths(product.Price);
    revenue.Product = product.Id;
    revenue.Quantity = 0;
    revenue.FromMarket = false;
    revenue.Coefficient = 1.0f;
    revenue.Verified = true;
    _gameAnalyticsGroup.LogRevenue(revenue);
    StoreLog(_log, core::ELogType::Trace, "[PremiumMarket] Receive DLC " + contentId + " end");
}

// ---- developer cheat ----

void PremiumMarket::RegisterCheat() {
    if (!_cheatSystem) return;
    devtools::Cheat cheat;
    cheat.Id = kCheatId;
    cheat.LocalKitId = kCheatTextKey;
    // The action captures the window manager and not the store. Dispose removes the cheat again
    // under the same kCheatId.
    ui::WindowManager* windows = _windowManager;
    cheat.Arguments.push_back(std::any());
    cheat.Actions.push_back([windows](const std::any&) {
        // Shown as written: the tester checks that the font draws the signs.
        if (windows) ui::ShowOkDialog(*windows, "Font Currency", "0123456789\n₽€$₩₹₴₾₺₨₸₮£¥￥", false);
    });
    _cheatSystem->RegisterCheat(std::move(cheat));
}

}  // namespace meta
