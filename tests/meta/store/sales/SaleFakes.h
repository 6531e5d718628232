/*
 * In-memory services keep their answers in public fields, which a test changes between frames or
 * restarts. The getters read those fields at the moment of the call, so a change shows at the next
 * question without any notification. The defaults describe a working device: time loaded and
 * trusted, store ready, prices in dollars, free space available.
 */
#pragma once
// The services the sale manager asks, as tests and benchmarks set them: a
// server clock (local time and server seconds move together), store prices,
// the economy group, the game states and the free-space switch.

#include "app/flow/IGameStateSource.h"
#include "core/culture/Decimal.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IFreeSpaceManager.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sale_test {

using namespace std::chrono_literals;

// Local time and server seconds move together.
class SaleClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return local; }
    double GetTotalSeconds() const override {
        // The fixed offset cancels out in differences: advancing the clock by 3h 59min raises this
        // by exactly 14340 seconds, which is what pauses between sales are measured with.
        return 2208988800.0 + std::chrono::duration<double>(local.time_since_epoch()).count();
    }
    bool IsTimeLoaded() const override { return loaded; }
    bool IsTrustedTime() const override { return trusted; }
    void Advance(std::chrono::seconds span) { local += span; }

    // A fixed noon start in UTC keeps results independent of the machine's date.
    std::chrono::system_clock::time_point local =
        std::chrono::sys_days{std::chrono::year{2025} / std::chrono::June / 2} + 12h;
    bool loaded = true;
    bool trusted = true;
};

class StorePrices final : public meta::IPurchaseManager {
public:
    void InitializeStore(const std::vector<std::shared_ptr<meta::PremiumProduct>>&, const meta::CustomStorePrefixes&) override {}
    bool IsInitialized() const override { return initialized; }
    bool IsInitializationFailed() const override { return false; }
    bool IsDuplicated(const std::string&) const override { return false; }
    void OnException(std::exception_ptr) override {}
    std::string GetPriceCurrency(const std::string&) override { return currency; }
    std::string GetPriceString(const std::string& id) override { return GetPrice(id).ToString(); }
    core::Decimal GetPrice(const std::string& id) override {
        const auto it = prices.find(id);
        // An id without an entry costs 0.99 instead of failing. Prices are held as text and parsed
        // as decimals, so 4.99 never passes through a binary float.
        return core::Decimal::Parse(it == prices.end() ? "0.99" : it->second);
    }
    core::Decimal GetReferencePrice(const std::string& id) override { return GetPrice(id); }
    // Neither callback is called, so a purchase made here reports no outcome; tests fire
    // PremiumMarketIAPPurchaseSignal on the bus instead.
    void BuyProductID(const std::string&, SuccessCallback, FailureCallback) override {}
    void RestorePurchases(std::function<void()>, std::function<void()>) override {}

    std::map<std::string, std::string> prices{{"sale_5", "4.99"}, {"sale_10", "9.99"}, {"sale_2", "1.99"}};
    std::string currency = "USD";
    bool initialized = true;
};

class Economy final : public meta::IEconomicSystem {
public:
    // The name has to match the economy group written into the tests' sale products, "current".
    Economy() { economy.Name = "current"; }
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

class GameStates final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return current; }
    save::GameState GetPreviousState() const override { return previous; }
    save::GameState current = save::GameState::Empty;
    save::GameState previous = save::GameState::Empty;
};

class FreeSpace final : public online::IFreeSpaceManager {
public:
    bool IsAviabilityFreeSpace() const override { return room; }
    bool room = true;
};

}  // namespace sale_test
