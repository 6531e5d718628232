/*
 * Adapts the game's services to the narrow interfaces that the level windows ask for. The adapters
 * hold references to the services named in their Inject alias and keep no state of their own, so
 * each answer is the service's current one. They mostly forward; where the two sides differ they
 * convert types or give a neutral value for something missing. InstallBindings ties each interface
 * to its adapter, or straight to a service class that already implements it.
 */
#include "apps/game/LevelWindowServicesInstaller.h"

#include "app/flow/GameManager.h"
#include "meta/economy/boosters/BoosterManager.h"
#include "meta/economy/boosters/BoosterPromoHandler.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "meta/events/EventFailProgress.h"
#include "core/text/ILocalizationSystem.h"
#include "online/packs/HintManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Inject.h"
#include "ui/windows/store/PremiumMarketOpener.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/ICoinProductMarket.h"
#include "ui/windows/level/IEnergyCheck.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/ILevelTimeMarket.h"

#include <cmath>

namespace apps::game {

namespace {

// The booster stock and selection of the economy's BoosterManager, the ad
// grants of its promo handler. A type that is not loaded is neither
// selected nor unlimited; selecting it does nothing.
class BriefingBoosters final : public ui::IBriefingBoosterManager {
public:
    using Inject = platform::di::Inject<meta::BoosterManager&, meta::BoosterPromoHandler&>;
    BriefingBoosters(meta::BoosterManager& boosters, meta::BoosterPromoHandler& promo)
        : _boosters(boosters), _promo(promo) {}

    bool IsSelected(core::BoosterType type) const override {
        const meta::IBooster* booster = _boosters.GetBooster(type);
        return booster != nullptr && booster->Selected();
    }
    void SetSelected(core::BoosterType type, bool selected) override {
        if (meta::IBooster* booster = _boosters.GetBooster(type)) booster->Selected(selected);
    }
    bool IsInfinity(core::BoosterType type) const override {
        const meta::IBooster* booster = _boosters.GetBooster(type);
        return booster != nullptr && booster->IsInfinity();
    }
    // Reads the setting whether or not the booster is unlimited at the moment, so ask IsInfinity
    // for that; 0.0 also stands for a type with no booster.
    double InfinityTime(core::BoosterType type) const override {
        const meta::IBooster* booster = _boosters.GetBooster(type);
        return booster != nullptr ? booster->Settings().InfinityTime : 0.0;
    }
    std::string BriefingIcon(core::BoosterType type) const override { return _boosters.GetBriefingIcon(type); }
    // Unlike the calls above, this one does not look the booster up first: type and count go to
    // the manager as they are.
    void IncreaseBoosterCount(core::BoosterType type, int count) override {
        _boosters.IncreaseBoosterCount(type, count);
    }
    bool CheckPromoBooster(int level) const override { return _promo.CheckPromoBooster(level); }
    void SetPromoBooster(core::BoosterType type, int level) override {
        // The grant is set before the save so that what is written includes it. The other setters
        // of this class ask for no save.
        _promo.SetPromoBooster(type, level);
        _promo.SaveSettings();
    }

private:
    // Borrowed, not owned: both services have to outlive this adapter.
    meta::BoosterManager& _boosters;
    meta::BoosterPromoHandler& _promo;
};

// The coin packs and the extra level time of the economy's CoinMarket. A
// type the economy does not list is a pack of nothing, and its purchase fails.
class WindowCoinMarket final : public ui::ICoinProductMarket, public ui::ILevelTimeMarket {
public:
    using Inject = platform::di::Inject<meta::CoinMarket&>;
    explicit WindowCoinMarket(meta::CoinMarket& market) : _market(market) {}

    // The economy and the windows have separate product types, so the fields are copied one by
    // one. The requested type is filled in even when nothing is found, while Count and Price keep
    // the defaults of ui::CoinBonusProduct.
    ui::CoinBonusProduct GetBonusProduct(core::BonusType type) const override {
        ui::CoinBonusProduct product;
        product.BonusType = type;
        if (const auto found = _market.GetBonusProduct(type)) {
            product.Count = found->Count;
            product.Price = found->Price;
        }
        return product;
    }
    // Same scheme as GetBonusProduct, with the booster type as the key.
    ui::CoinBoosterProduct GetBoosterProduct(core::BoosterType type) const override {
        ui::CoinBoosterProduct product;
        product.BoosterType = type;
        if (const auto found = _market.GetBoosterProduct(type)) {
            product.Count = found->Count;
            product.Price = found->Price;
        }
        return product;
    }
    bool PurchaseBonus(core::BonusType type) override { return _market.PurchaseBonus(type); }
    bool PurchaseBooster(core::BoosterType type) override { return _market.PurchaseBooster(type); }

    ExtraTimeSettings GetExtraTimeSettings() const override {
        ExtraTimeSettings settings;
        // The economy's value is rounded to the nearest whole number, halves away from zero: 14.6
        // becomes 15, where a bare cast would cut it to 14.
        settings.AbTestTime = static_cast<int>(std::lround(_market.GetExtraTimeSettings().AbTestTime));
        return settings;
    }
    // The count is passed on unchanged here and in the purchase below, so a window has to use the
    // same tryCount for the price it shows and for the purchase.
    int GetAdditionalLevelTimePrice(int tryCount) const override {
        return _market.GetAdditionalLevelTimePrice(tryCount);
    }
    bool PurchaseAdditionalLevelTime(int tryCount) override { return _market.PurchaseAdditionalLevelTime(tryCount); }

private:
    meta::CoinMarket& _market;
};

// Asks the lives at each call and caches nothing, so a window that stays open sees a change as
// soon as it asks again.
class LivesCheck final : public ui::IEnergyCheck {
public:
    using Inject = platform::di::Inject<meta::EnergyManager&>;
    explicit LivesCheck(meta::EnergyManager& lives) : _lives(lives) {}
    bool HasEnergy() const override { return _lives.HasEnergy(); }

private:
    meta::EnergyManager& _lives;
};

class GameFlow final : public ui::IGameFlow {
public:
    using Inject = platform::di::Inject<app::GameManager&>;
    explicit GameFlow(app::GameManager& game) : _game(game) {}
    save::GameState GetCurrentState() const override { return _game.GetCurrentState(); }
    // The arguments travel untyped and are moved on, not copied. std::any gives a value back only
    // as the exact type that was put in, so a caller has to build each one with the type the
    // target state reads: an int does not come out as a long.
    void ChangeState(save::GameState state, std::vector<std::any> args) override {
        _game.ChangeState(state, std::move(args));
    }

private:
    app::GameManager& _game;
};

}  // namespace

// Binds each interface as a single shared instance. The adapters need their services from the
// container, so those have to be bound in the project context as well.
void LevelWindowServicesInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.Bind<ui::IBriefingBoosterManager>().To<BriefingBoosters>().AsSingle();
    // Both interfaces go into one binding, so one WindowCoinMarket serves the coin packs and the
    // extra level time.
    c.Bind<ui::ICoinProductMarket, ui::ILevelTimeMarket>().To<WindowCoinMarket>().AsSingle();
    c.Bind<ui::IEnergyCheck>().To<LivesCheck>().AsSingle();
    c.Bind<ui::IGameFlow>().To<GameFlow>().AsSingle();
    // This class and EventFailProgress below implement their interface themselves, so they are
    // bound without an adapter.
    c.Bind<ui::IPremiumMarketOpener>().To<ui::PremiumMarketOpener>().AsSingle();
    c.Bind<ui::IFailEventProgress>().To<meta::EventFailProgress>().AsSingle();
    // The loading screens' hints (the window installer cannot name the
    // content packs' class: they come after the windows).
    c.BindInterfacesTo<online::HintManager>().AsSingle().NonLazy();
}

}  // namespace apps::game
