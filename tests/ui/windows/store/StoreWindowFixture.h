/*
 * Lets tests drive the store windows with hand-written fakes in place of the shop, network, sales,
 * wallet and profile. The fixture's constructor registers the UI components, starts the log and
 * copies the shipped templates into the test's content directory; Build then binds the fakes and
 * runs the installer, so a test calls Build before it asks for a window. Control comes back to the
 * test through the fakes: a purchase started by a window is parked in the shop's list until the
 * test calls one of its callbacks, and refusals and log lines are kept for checking. The
 * destructor takes the container down before the fakes go.
 */
#pragma once
// The store window, the full-screen store and their view pools from the
// shipped templates, made by the project-wide window installer over a
// store whose purchases the test ends, a settable network, a wallet and an
// in-memory profile. The error dialog and the purchase result window are
// the shipped ones too.

#include "app/async/AsyncManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/store/IPremiumMarketShop.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/Object.h"
#include "platform/ui/UiComponents.h"
#include "tests/meta/store/StoreFakes.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/TestWindows.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/installers/WindowManagerInstaller.h"
#include "ui/windows/store/PremiumMarketFullWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ui_test {

// The store as the windows see it; each purchase waits for the test to end it.
class FakeShop final : public meta::IPremiumMarketShop {
public:
    // One purchase still open. The sale pointer stays null and fromMarket stays false when a plain
    // product is bought, so the sale tells the two PurchaseProduct overloads apart. The test ends
    // the purchase by calling success or failure itself.
    struct Started {
        std::string productId;
        std::shared_ptr<meta::SaleV2> sale;
        bool fromMarket = false;
        Success success;
        Failure failure;
    };
    bool IsInitialized() const override { return initialized; }
    // Hands out the live list, not a copy. An Add while a caller is looping over it may reallocate
    // the vector and invalidate the caller's iterators.
    const std::vector<ProductPtr>& GetProducts() const override { return products; }
    void PurchaseProduct(platform::engine::Vector3, const ProductPtr& product, Success success, Failure failure) override {
        // Neither callback runs here, which leaves the window in its waiting state for as long as
        // the test wants. The callbacks are moved into the entry, so that entry is the place to
        // call them from.
        started.push_back({product->Id, nullptr, false, std::move(success), std::move(failure)});
    }
    void PurchaseProduct(platform::engine::Vector3, const std::shared_ptr<meta::SaleV2>& sale,
                         const std::shared_ptr<meta::SaleManager::Sale>& saleProduct, bool fromMarket, Success success,
                         Failure failure) override {
        // The id is that of the product inside the sale, not of the sale, which is kept beside it.
        // Holding the shared pointer also keeps the sale alive until the entry goes.
        started.push_back({saleProduct->Id, sale, fromMarket, std::move(success), std::move(failure)});
    }
    // Note the mapping: pack true makes a PremiumProductType::bundle and pack false makes a
    // PremiumProductType::pack. The returned pointer is the one stored in the list, so a test can
    // still change the product after adding it, and the change shows through GetProducts.
    ProductPtr Add(std::string id, bool pack, int coins) {
        auto product = std::make_shared<meta::PremiumProduct>(
            store_test::Product(std::move(id), pack ? meta::PremiumProductType::bundle : meta::PremiumProductType::pack,
                                coins, coins / 10));
        // Integer division drops the rest: 500 coins give "$5.99", 1250 give "$12.99", and fewer
        // than 100 give "$0.99". Two products can therefore share a price text while their coins
        // differ.
        product->PriceTitle = "$" + std::to_string(coins / 100) + ".99";
        products.push_back(product);
        return product;
    }
    // True from the start, so a test that needs a shop that is not ready has to clear it.
    bool initialized = true;
    std::vector<ProductPtr> products;
    std::vector<Started> started;
};

// Setting the flag changes only the answer to the next query. It raises no signal, so a test that
// wants listeners told of the change fires the network signal as well.
struct SwitchableNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return available; }
    bool available = true;
};

// Market icons by name: a type missing from the map has none.
struct IconBonuses final : meta::IBonusManager {
    meta::IBonus* GetBonus(core::BonusType) const override { return nullptr; }
    std::vector<meta::IBonus*> GetBonuses() const override { return {}; }
    std::vector<core::BonusType> GetActiveBonusTypes() const override { return {}; }
    int GetCountBonuses() const override { return 0; }
    std::string GetBriefingIcon(core::BonusType) const override { return {}; }
    std::string GetMarketIcon(core::BonusType type) const override {
        // A lookup with find leaves the map as it is; operator[] would insert an empty entry and
        // cannot be used in a const method.
        auto it = icons.find(type);
        return it == icons.end() ? std::string() : it->second;
    }
    // Changes to the count are dropped, in step with GetCountBonuses, which stays at 0 whatever a
    // purchase grants.
    void IncreaseBonusCount(core::BonusType, int) override {}
    void DecreaseBonusCount(core::BonusType, int) override {}
    std::map<core::BonusType, std::string> icons;
};

// The sale manager as the windows see it: the refusals asked for.
struct CountingSales final : meta::ISaleManager {
    void SaveSales() override {}
    std::shared_ptr<meta::SaleV2> GetActiveSale() const override { return active; }
    // Counts the refusal but leaves the active sale in place, so GetActiveSale keeps returning it
    // until the test resets the pointer.
    void Skip() override { ++skips; }
    // Null by default, which stands for no sale running.
    std::shared_ptr<meta::SaleV2> active;
    int skips = 0;
};

// The plain handler that also keeps every line and exception message it sees.
struct KeptLogHandler final : core::BaseLogHandler {
    void LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) override {
        // The view is copied into a string because its text need not outlive the call. Type and
        // context are not kept, so a later check can tell what was logged but not at which level.
        lines.emplace_back(message);
        BaseLogHandler::LogFormat(type, context, message);
    }
    void LogException(const std::exception& exception, std::string_view context) override {
        exceptions.emplace_back(exception.what());
        BaseLogHandler::LogException(exception, context);
    }
    // A case-sensitive substring search over the plain lines. Exception messages are in their own
    // list and are not searched. An empty text matches as soon as one line was kept, and nothing
    // matches while the list is empty.
    bool Holds(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
    std::vector<std::string> exceptions;
};

// Keys and values pair up by position: the fourth key, "ui.window.sale.bought", goes with the
// fourth value, "Bought". A new text needs an entry at the same place in both lists.
inline app::LocalizationSystem::LocalizationAssetParams EnglishTexts() {
    app::LocalizationSystem::LocalizationAssetParams params;
    params.Asset.Id = "en";
    params.Asset.Keys = {"ui.common.countdown.days", "ui.common.countdown.hours", "ui.common.countdown.minutes",
                         "ui.window.sale.bought"};
    params.Asset.Values = {"{0} d", "{0} h", "{0} m", "Bought"};
    return params;
}

class StoreWindowFixture : public WindowFixture {
protected:
    StoreWindowFixture() {
        // The component types are registered before any template is instantiated, since the
        // templates name their components by type.
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        // Creating the store directory also creates its parent, where the dialog's template goes.
        std::filesystem::create_directories(contentDir() / "prefabs/ui/windows/store");
        // Each name is used for both reading and writing, so a copy keeps its place below
        // prefabs/ui/windows. A template added to the settings in Build has to be listed here too.
        for (const char* name : {"store/PremiumMarketWindow", "store/PremiumMarketFullWindow", "store/PremiumMarketItem",
                                 "store/PremiumMarketItemPack", "store/PremiumMarketSaleItem",
                                 "store/PurchaseResultWindow", "GenericDialogWindow"}) {
            std::ifstream shipped(test_support::ContentDir() / "prefabs/ui/windows" / (std::string(name) + ".json"));
            std::stringstream text;
            text << shipped.rdbuf();
            WriteContent(std::string("prefabs/ui/windows/") + name + ".json", text.str());
        }
        // Made before Build, which dereferences this pointer. Marking the object as not destroyed
        // on load lets it outlive a change of scene.
        async = &SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
    }
    ~StoreWindowFixture() override {
        // The test may already have disposed the container, hence the check. Resetting it here
        // matters because the pointer belongs to the base class: the fakes below are destroyed
        // before the base's members, so a container left to the base would outlive the objects
        // bound into it.
        if (project && !project->IsDisposed()) project->Dispose();
        project.reset();
        DestroyScenes();
    }

    // Call it after the constructor's setup and before using Store, Full, Result or Dialog, which
    // dereference the container made here.
    void Build() {
        project = std::make_unique<DiContainer>();
        DiContainer& c = *project;
        test_support::DeclareProjectWindowSignals(c);
        c.DeclareSignal<meta::PremiumMarketInitializedSignal>();
        c.DeclareSignal<meta::PremiumMarketUpdatedSignal>();
        c.DeclareSignal<meta::PremiumMarketIAPPurchaseSignal>();
        c.DeclareSignal<meta::SaleManagerUpdatedSignal>();
        c.DeclareSignal<meta::SaleCustomArtUpdated>();
        c.DeclareSignal<online::NetworkStatusChangedSignal>();
        c.DeclareSignal<online::NetworkForceCheckSignal>();
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.Bind<meta::IPremiumMarketShop>().FromInstance(shop);
        c.Bind<online::INetworkManager>().FromInstance(network);
        c.Bind<meta::ICoinManager>().FromInstance(wallet);
        c.Bind<meta::IBonusManager>().FromInstance(bonuses);
        c.Bind<meta::ISaleManager>().FromInstance(sales);
        c.Bind<meta::IBoosterManager>().FromInstance(boosters);
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        c.Bind<app::AsyncManager>().FromInstance(*async);
        // One object is bound under its concrete type and under the core interface, so users of
        // either read the same texts.
        c.Bind<app::LocalizationSystem>().FromInstance(localization);
        c.Bind<core::ILocalizationSystem>().FromInstance(localization);
        // Template names leave out the leading "prefabs/" and the ".json":
        // "ui/windows/store/PremiumMarketItem" is the copy written as
        // "prefabs/ui/windows/store/PremiumMarketItem.json".
        ui::WindowManagerInstallerSettings templates;
        templates.GenericDialogWindow = "ui/windows/GenericDialogWindow";
        templates.PremiumMarketWindow = "ui/windows/store/PremiumMarketWindow";
        templates.PremiumMarketFullWindow = "ui/windows/store/PremiumMarketFullWindow";
        templates.PurchaseResultWindow = "ui/windows/store/PurchaseResultWindow";
        templates.PremiumMarketItem = "ui/windows/store/PremiumMarketItem";
        templates.PremiumMarketItemPack = "ui/windows/store/PremiumMarketItemPack";
        templates.PremiumMarketSaleItem = "ui/windows/store/PremiumMarketSaleItem";
        c.Install<ui::WindowManagerInstaller>(std::move(templates));
        // Comes last, once the signals, the fakes and the installer's own bindings have all been
        // declared.
        c.Build();
    }

    ui::PremiumMarketWindow& Store() { return project->Resolve<ui::PremiumMarketWindow>(); }
    ui::PremiumMarketFullWindow& Full() { return project->Resolve<ui::PremiumMarketFullWindow>(); }
    ui::PurchaseResultWindow& Result() { return project->Resolve<ui::PurchaseResultWindow>(); }
    ui::GenericDialogWindow& Dialog() { return project->Resolve<ui::GenericDialogWindow>(); }
    // Both maxima are written on each call: Pay(500) sets the bundle maximum to 500 and puts the
    // hard pack maximum back to 0.
    void Pay(int maxBundle = 0, int maxHardPack = 0) {
        saves.profile.SetIsPayUser();
        saves.profile.SetMaxBundle(maxBundle);
        saves.profile.SetMaxHardPack(maxHardPack);
    }
    // The path is looked up from the view's own object. It has to exist and carry a UIButton2022,
    // as both results are dereferenced unchecked.
    static ui::UIButton2022& Button(platform::engine::Component& view, const std::string& path) {
        return *view.gameObject().Find(path)->GetComponent<ui::UIButton2022>();
    }
    template <class TView>
    static std::vector<int> CoinsOf(const std::vector<TView*>& views) {
        // Keeps the order of the views, so comparing with {100, 500} checks how the items are
        // sorted as well as which ones are there. The views and their products must not be null.
        std::vector<int> coins;
        for (const TView* view : views) coins.push_back(view->Product()->Coins);
        return coins;
    }

    // Declared before the log system that uses it; members are destroyed in reverse order, so the
    // handler goes last.
    KeptLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    FakeShop shop;
    SwitchableNetwork network;
    store_test::Wallet wallet;
    IconBonuses bonuses;
    CountingSales sales;
    test_support::FakeBoosterManager boosters;
    test_support::ProfileSaveManager saves;
    test_support::AnalyticsWire analytics;
    app::LocalizationSystem localization{core::ELanguage::EN, {EnglishTexts()}};
    app::AsyncManager* async = nullptr;
};

}  // namespace ui_test
