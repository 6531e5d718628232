/*
 * Keeps the player's sales and decides which one is on offer. Initialize restores the saved list,
 * picks an active sale and downloads the configuration; later events (menu reached, purchase,
 * timer) close the active sale or start a routine that looks for a new one. Closing follows one
 * pattern: mark the sale purchased, note the end time in the profile, save, clear _activeSale and
 * fire SaleManagerUpdatedSignal. Pictures come from the device when their record says they were
 * stored, otherwise from the server. Asynchronous work shares the _alive flag, which tells it
 * whether the manager may still be touched.
 */
#include "meta/store/sales/SaleManager.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/web/AsyncWebRequest.h"
#include "devtools/ICheatSystem.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/StorePrice.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/SaleConfigV2.h"
#include "meta/store/sales/SaleJson.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "core/culture/CurrencyFormatter.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/abtests/ABTests.h"
#include "online/remote/abtests/IMultipleTest.h"
#include "platform/engine/host/Application.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/ImageEncoder.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace meta {

namespace {

constexpr const char* kSkipCheatId = "sale_skip";
constexpr const char* kSkipCheatText = "ui.windows.dev_menu.cheat.sale.skip";
constexpr const char* kResetCheatId = "sale_reset_time_between";
constexpr const char* kResetCheatText = "ui.windows.dev_menu.cheat.sale.reset_time_between";

std::string LowerText(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Reports each failure by throwing, which LoadCustomArtFromDevice turns into a download.
std::string ReadArtBytes(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw std::runtime_error("cannot read " + path.string() + ": " + error.message());
    // Measured before reading, so an oversized file is never brought into memory. A file of
    // exactly `limit` bytes still passes.
    if (size > limit) throw std::runtime_error(path.string() + " is larger than " + std::to_string(limit) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
}

void WriteArtBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The bytes go to a neighbouring ".tmp" file first and take the real name only at the end, so
    // an interrupted write does not leave half a picture under the name that is read at the next
    // start.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename; some systems refuse to rename a
        // file that is still open. A failure noticed in the block throws and leaves an earlier
        // picture in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace

// The three pointer parameters may be null: without a log system Log uses the static one, without
// a test manager ConfigUrl keeps its default variant, and without a cheat system no cheats are
// registered. Constructing starts nothing; that is left to Initialize.
SaleManager::SaleManager(const SaleManagerSettings& settings, save::ISaveManager& saveManager,
                         app::AsyncManager& asyncManager, const online::UrlSettings& urlSettings,
                         platform::signals::SignalBus& signalBus, online::INetworkTimeManager& networkTimeManager,
                         core::LogSystem* logSystem, core::GameVersion gameVersion, IPurchaseManager& inAppManager,
                         app::LocalizationSystem& localizationSystem, ICoinManager& coinManager,
                         IBoosterManager& boosterManager, IBonusManager& bonusManager,
                         app::IGameStateSource& gameManager, online::IFreeSpaceManager& freeSpaceManager,
                         online::ABTestManager* abTestManager, CurrencyManager& currencyManager,
                         online::CacheableDownloadHandler& cacheableDownloadHandler,
                         devtools::ICheatSystem* cheatSystem, IEconomicSystem& economicSystem)
    : _settings(settings), _saveManager(saveManager), _asyncManager(asyncManager), _signalBus(signalBus),
      _networkTimeManager(networkTimeManager), _logSystem(logSystem), _gameVersion(std::move(gameVersion)),
      _inAppManager(inAppManager), _localizationSystem(localizationSystem), _coinManager(coinManager),
      _boosterManager(boosterManager), _bonusManager(bonusManager), _gameManager(gameManager),
      _freeSpaceManager(freeSpaceManager), _abTestManager(abTestManager), _currencyManager(currencyManager),
      _cacheableDownloadHandler(cacheableDownloadHandler), _cheatSystem(cheatSystem), _economicSystem(economicSystem),
      _cdnUrl(urlSettings.UrlGcdnPackServer), _s3CommonDirectory(urlSettings.S3CommonDirectory),
      _useProjectConfig(settings.UseProjectConfig) {}

// Routines hold their own strong copy of the flag, so it can outlive the manager. Setting it to
// false is how they learn to stop.
SaleManager::~SaleManager() { *_alive = false; }

void SaleManager::Log(core::ELogType type, const std::string& line) const {
    if (_logSystem) {
        _logSystem->Log(type, line);
    } else {
        core::LogSystem::LogStatic(type, line);
    }
}

// The result can be null, so callers test it before use. It is asked for anew each time and not
// kept, because the active storage may change.
save::ISaveStorage* SaleManager::Profile() const { return _saveManager.GetActiveStorage(); }

core::DateTime SaleManager::Now() const {
    // Cut to milliseconds, the precision in which sale times are stored, so a time compares the
    // same before and after a save.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(_networkTimeManager.GetUTCDateTimeWithTimeZone());
}

// Works in a fixed order: the saved list is loaded, sorted and filtered before the active sale is
// chosen from it, and this is done before the download starts. A sale can therefore be on offer
// without waiting for the network.
void SaleManager::Initialize() {
    save::ISaveStorage* profile = Profile();
    _sales.clear();
    if (profile) {
        for (SaleV2& sale : profile->GetSalesV2<SaleV2>()) _sales.push_back(std::make_shared<SaleV2>(std::move(sale)));
    }
    // Timed sales move ahead of infinite ones and keep their own order. The search below stops at
    // the first match, so a timed sale that is still running wins over an infinite one.
    std::stable_sort(_sales.begin(), _sales.end(),
                     [](const auto& a, const auto& b) { return !a->IsInfiniteSale && b->IsInfiniteSale; });
    // One missing product or one without an economy drops the whole sale, since an offer with a
    // gap cannot be sold as planned. A sale with an empty product list passes this test.
    std::erase_if(_sales, [](const std::shared_ptr<SaleV2>& sale) {
        return std::any_of(sale->Products.begin(), sale->Products.end(),
                           [](const auto& product) { return !product || product->Economy.empty(); });
    });

    const bool payer = profile && profile->GetIsPayUser();
    const core::DateTime now = Now();
    _activeSale = nullptr;
    for (const auto& sale : _sales) {
        // Shown at 10:00 with a duration of two hours, a sale is running at 11:59 and no longer at
        // 12:00, as the comparison is strict. The duration is converted from ticks to milliseconds
        // to match the times.
        const bool running = !sale->IsPurchased &&
                             now - sale->LastShowTime < std::chrono::duration_cast<std::chrono::milliseconds>(sale->Duration);
        // An infinite sale needs no time left, but it is restored for players who have not paid
        // only; a payer gets it back just while it counts as running.
        if (running || (sale->IsInfiniteSale && !payer)) {
            _activeSale = sale;
            break;
        }
    }

    // Network time may not be loaded yet, so the choice above can rest on a provisional clock.
    // This routine checks it again once the time is trusted, and ends at once when nothing was
    // restored.
    _asyncManager.StartRoutine(CheckSaveSales(_alive, _activeSale));

    if (_activeSale && _activeSale->IsCustomSale) {
        LoadActiveSaleArt();
        // Pictures found on the device are in memory by now. Downloaded ones arrive later and fire
        // the signal again from OnCustomArtLoaded.
        _signalBus.Fire(SaleCustomArtUpdated{});
    }

    const std::string url = ConfigUrl();
    Log(core::ELogType::Info, "[SaleManager] Start download sale config: " + url);
    // The callbacks hold the flag weakly: expired means the manager was destroyed, false means it
    // was disposed. Both have to be tested before `this` is used.
    std::weak_ptr<bool> alive = _alive;
    _cacheableDownloadHandler.GetData(url)
        .Then([this, alive](const std::string& text) {
            if (alive.expired() || !*alive.lock()) return;
            OnConfigurationLoaded(text);
            _signalBus.Fire(SaleManagerUpdatedSignal{});
        })
        .Catch([this, alive, url](std::exception_ptr) {
            if (alive.expired() || !*alive.lock()) return;
            Log(core::ELogType::Info, "[SaleManager] Config not loaded. URL: " + url);
            // With saved sales the manager goes on from those; the project's own configuration is
            // tried only when there are none. Listeners are told in either case, so they do not
            // wait for a file that failed.
            if (!_sales.empty()) {
                CheckForStarting();
            } else {
                LoadConfigFromProject();
            }
            _signalBus.Fire(SaleManagerUpdatedSignal{});
        });

    // These handlers capture `this` without looking at the flag, so their tokens must be dropped
    // in Dispose before the manager goes away.
    if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _tokens.push_back(_signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); }));
    }
    if (_signalBus.IsDeclared<app::ApplicationPauseSignal>()) {
        _tokens.push_back(_signalBus.Subscribe<app::ApplicationPauseSignal>([this](const app::ApplicationPauseSignal& signal) {
            if (signal.Flag) SaveSales();
        }));
    }
    if (_signalBus.IsDeclared<PremiumMarketIAPPurchaseSignal>()) {
        _tokens.push_back(_signalBus.Subscribe<PremiumMarketIAPPurchaseSignal>(
            [this](const PremiumMarketIAPPurchaseSignal& signal) { OnPurchase(signal); }));
    }
    // The cheat actions capture `this` as well and are taken back by id in Dispose, so the ids
    // used there must be the same constants.
    if (_cheatSystem) {
        devtools::Cheat skip;
        skip.Id = kSkipCheatId;
        skip.LocalKitId = kSkipCheatText;
        skip.Arguments.push_back(std::any());
        skip.Actions.push_back([this](const std::any&) { Skip(); });
        _cheatSystem->RegisterCheat(std::move(skip));
        devtools::Cheat reset;
        reset.Id = kResetCheatId;
        reset.LocalKitId = kResetCheatText;
        reset.Arguments.push_back(std::any());
        reset.Actions.push_back([this](const std::any&) { ResetTimerBetweenSales(); });
        _cheatSystem->RegisterCheat(std::move(reset));
    }
}

// Cuts off the direct callers first, then lowers the flag for downloads and routines still under
// way.
void SaleManager::Dispose() {
    _tokens.clear();
    if (_cheatSystem) {
        _cheatSystem->UnregisterCheat(kSkipCheatId);
        _cheatSystem->UnregisterCheat(kResetCheatId);
    }
    *_alive = false;
}

// The variant is "s1" unless a sales test is running; its option is lowered, so "S2" asks for
// "sale_v2_s2.json". No separator is put after the base address, which therefore has to end with
// its own slash.
std::string SaleManager::ConfigUrl() const {
    std::string variant = "s1";
    if (_abTestManager) {
        if (const auto test = _abTestManager->GetRunningMultipleTest(online::ABTestName(online::ABTests::SalesGroup))) {
            variant = LowerText(test->GetOptionValue());
        }
    }
    return _cdnUrl + _gameVersion.Version + "/" + _s3CommonDirectory + "/" + std::string(core::GameVersion::GetPlatform()) +
           "/sale_v2_" + variant + ".json";
}

// Unlike the configuration, pictures have no platform folder: one file per version serves them
// all.
std::string SaleManager::ArtUrl(std::string_view artId) const {
    return _cdnUrl + _gameVersion.Version + "/" + _s3CommonDirectory + "/" + std::string(artId);
}

std::filesystem::path SaleManager::ArtPath(std::string_view artId) const {
    const auto& folder = platform::engine::Application::persistentDataPath();
    // An empty path means "no place for this picture", either because the device folder is unknown
    // or because the id is refused. Callers must test for it before touching the disk.
    if (folder.empty() || !SaleCustomArt::IsAllowedArtId(artId)) return {};
    return folder / kArtFolder / SaleCustomArt::ArtFileName(artId);
}

std::shared_ptr<SaleManager::Sale> SaleManager::GetActiveProduct() const {
    return _activeSale ? _activeSale->OfferedProduct() : nullptr;
}

// Copies the sales into plain records and replaces the stored list as a whole, so a sale removed
// from _sales is gone from the profile too. Without a profile nothing is written.
void SaleManager::SaveSales() {
    save::ISaveStorage* profile = Profile();
    if (!profile) return;
    std::vector<SaleV2> records;
    records.reserve(_sales.size());
    for (const auto& sale : _sales) records.push_back(*sale);
    profile->SetSalesV2<SaleV2>(records);
    _saveManager.Save(false);
}

// The search runs as a routine and so not within this call: code after it still sees the present
// _activeSale.
void SaleManager::CheckForStarting() { _asyncManager.StartRoutine(CheckSales(_alive)); }

void SaleManager::Skip() {
    if (!_activeSale) return;
    // IsPurchased means "over" here, bought or not. It keeps Initialize from taking the sale for a
    // running one at the next start.
    _activeSale->IsPurchased = true;
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeEndSale(_networkTimeManager.GetTotalSeconds());
    SaveSales();
    // Cleared before the signal, so listeners that ask for the active product get null.
    _activeSale = nullptr;
    _signalBus.Fire(SaleManagerUpdatedSignal{});
}

void SaleManager::ResetTimerBetweenSales() {
    // Sets the noted end of the last sale to 0, as if it lay far in the past. The sales themselves
    // are not touched.
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeEndSale(0.0);
}

// Goes over the products of all sales, not just the active one, so a sale that becomes active
// later already has its prices.
void SaleManager::UpdatePrices() {
    Log(core::ELogType::Trace, "[SaleManager] Reinitialize purchases in sale.");
    const bool qa = _gameVersion.VersionType == core::GameVersionType::QA;
    for (const auto& sale : _sales) {
        for (const auto& product : sale->Products) {
            if (!product) continue;
            const core::Decimal price = _inAppManager.GetPrice(product->Id);
            // Hundredths, rounded, as the store keeps them: the whole part alone made 4.99 into 400.
            product->Price = StorePrice::Hundredths(price);
            const std::string currency = _inAppManager.GetPriceCurrency(product->Id);
            if (currency.empty()) {
                product->PriceTitle = core::CurrencyFormatter::FormatCurrentCultureCurrency(price, 0);
                // Without a currency the store has not delivered the product. QA builds still
                // count it as ready so that offers can be tried without a store; elsewhere it is
                // unready, even if it was ready before.
                product->IsInitialized = qa;
                Log(core::ELogType::Trace, "[PremiumMarket] Currency is null or empty product " + product->Id);
            } else {
                product->PriceTitle = core::CurrencyFormatter::GetCurrencyString(price, currency);
                product->IsInitialized = true;
            }
            Log(core::ELogType::Trace, "[SaleManager] " + product->Id + " " + product->PriceTitle + " " +
                                           std::to_string(product->Price));
        }
    }
}

// Common entry for the downloaded and the project file. The text is read into a local first, so a
// broken one leaves the configuration already held unchanged.
void SaleManager::OnConfigurationLoaded(const std::string& text) {
    SaleArrayV2 file;
    try {
        file = SaleArrayV2::FromJson(text);
    } catch (const std::exception& error) {
        Log(core::ELogType::Error, std::string("[SaleManager] Sale config broken, clear local data. Exception: ") + error.what());
        Log(core::ELogType::Trace, text);
        // Otherwise the same broken text could be served from the cache at the next start. The
        // search then goes on with what is already known.
        _cacheableDownloadHandler.ClearCache();
        CheckForStarting();
        return;
    }
    if (file.IsValid()) {
        Log(core::ELogType::Info, "[SaleManager] Sale config found on remote and valid.");
        // A new immutable object replaces the old one, so code still holding the earlier
        // configuration can finish with it undisturbed.
        _serverSaleConfigs = std::make_shared<const SaleArrayV2>(std::move(file));
        CheckForStarting();
    } else {
        Log(core::ELogType::Info, "[SaleManager] Sale config found on remote and invalid.");
    }
}

void SaleManager::LoadConfigFromProject() {
    // Needs both the editor and the setting; in a build for players this returns at once.
    if (!platform::engine::Application::isEditor() || !_useProjectConfig) return;
    const std::filesystem::path path =
        platform::engine::Application::streamingAssetsPath().string() + std::string(kProjectConfigPath);
    Log(core::ELogType::Debug, "[SaleManager] Editor mode! Try load from path: " + path.string());
    std::error_code error;
    // The form with an error code does not throw: an unreadable path simply counts as not found.
    if (std::filesystem::is_regular_file(path, error)) {
        Log(core::ELogType::Info, "[SaleManager] Editor mode! Config found on path: " + path.string());
        std::ifstream in(path, std::ios::binary);
        OnConfigurationLoaded(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    } else {
        Log(core::ELogType::Info, "[SaleManager] Editor mode! Config not found on path: " + path.string());
    }
}

void SaleManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    // Each arrival in the menu is a chance to start a sale; other states and an empty signal are
    // ignored.
    if (signal && signal->NewGameState == save::GameState::Menu) CheckForStarting();
}

// Marks one product as bought and closes the sale when it was the last one. With three products,
// the first two purchases return early and the third goes on to the closing steps.
void SaleManager::OnPurchase(const PremiumMarketIAPPurchaseSignal& signal) {
    const auto it = std::find_if(_sales.begin(), _sales.end(),
                                 [&](const auto& sale) { return sale->Name == signal.SaleId; });
    if (it == _sales.end()) return;
    // An own reference keeps the sale alive through the steps below, even after _activeSale lets
    // go of it.
    const std::shared_ptr<SaleV2> sale = *it;
    // A null product counts as not bought, so it keeps the sale open; an empty list counts as
    // fully bought.
    auto allPurchased = [&] {
        return std::all_of(sale->Products.begin(), sale->Products.end(),
                           [](const auto& product) { return product && product->IsPurchased; });
    };
    if (!allPurchased()) {
        const auto product = std::find_if(sale->Products.begin(), sale->Products.end(),
                                          [&](const auto& p) { return p && p->Id == signal.ProductId; });
        // A product the sale does not contain changes nothing.
        if (product == sale->Products.end()) return;
        (*product)->IsPurchased = true;
        if (!allPurchased()) return;
    }
    sale->LastShowTime = Now();
    sale->IsPurchased = true;
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeEndSale(_networkTimeManager.GetTotalSeconds());
    SaveSales();
    // Only the bought-out sale stops being on offer; another active sale stays.
    if (_activeSale == sale) _activeSale = nullptr;
    _signalBus.Fire(SaleManagerUpdatedSignal{});
}

// Closes the active sale when its time is up. The timer comes first so that the checks run only
// when it reports a beat, not on each call.
void SaleManager::Tick() {
    if (!_timer.Tick()) return;
    // Sales that are momentary or have IsFirstShow unset are not closed here, however old they
    // are.
    if (!_activeSale || !_activeSale->IsFirstShow || _activeSale->IsMomentary() || !_activeSale->IsFinished(Now())) {
        return;
    }
    Log(core::ELogType::Info, "[SaleManager] Sale " + _activeSale->Name + " closed");
    _activeSale->LastShowTime = Now();
    // Taken out of _activeSale before the rest, so neither the search nor a listener finds the
    // finished sale still on offer, while the local pointer keeps it usable.
    const std::shared_ptr<SaleV2> sale = std::move(_activeSale);
    _activeSale = nullptr;
    sale->IsPurchased = true;
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeEndSale(_networkTimeManager.GetTotalSeconds());
    SaveSales();
    // The new search begins with a later routine pass, so listeners of the signal below first see
    // the state without an active sale.
    CheckForStarting();
    _signalBus.Fire(SaleManagerUpdatedSignal{});
}

// Decides on the sale restored at start only: a routine begins at the next
// routine pass, by when a check may already have started a new sale.
platform::routines::Routine SaleManager::CheckSaveSales(std::shared_ptr<bool> alive, std::shared_ptr<SaleV2> restored) {
    // The parameters are taken by value because a coroutine keeps them across its waits;
    // references could dangle by then.
    if (!restored) co_return;
    if (!_networkTimeManager.IsTimeLoaded() || !_networkTimeManager.IsTrustedTime()) {
        Log(core::ELogType::Trace, "[SaleManager] Check save sale wait time load");
        // Judging by an unconfirmed clock could end a sale early or keep it too long, so the
        // routine waits frame by frame, without a limit, until the time is both loaded and
        // trusted.
        while (!_networkTimeManager.IsTimeLoaded() || !_networkTimeManager.IsTrustedTime()) {
            co_await platform::routines::NextFrame{};
            // Tested right after the wait, before the loop condition reads a member again: the
            // manager may have gone in the meantime.
            if (!*alive) co_return;
        }
    }
    if (_activeSale == restored && !restored->IsMomentary() && restored->IsFinished(Now())) {
        Log(core::ELogType::Info, "[SaleManager] Sale " + restored->Name + " closed");
        restored->LastShowTime = Now();
        restored->IsPurchased = true;
        _activeSale = nullptr;
        if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeEndSale(_networkTimeManager.GetTotalSeconds());
        SaveSales();
    }
}

// ---- custom art ----

SaleArtPtr SaleManager::CreateArt(const std::string& artId) {
    auto art = std::make_shared<SaleCustomArt>(artId);
    // The record is returned at once and without a picture; the texture appears in it when the
    // download succeeds. A refused id also yields a record, whose texture stays null.
    DownloadArt(art, ArtCaller::Created, {});
    return art;
}

// Fetches one picture in the background. `caller` and `saleName` affect only the log lines after a
// failure, and a failed download is not tried again here.
void SaleManager::DownloadArt(const SaleArtPtr& art, ArtCaller caller, const std::string& saleName) {
    if (!art) return;
    if (!SaleCustomArt::IsAllowedArtId(art->CustomArtId)) {
        // Only plain picture names are fetched: the id becomes a device file.
        Log(core::ELogType::Info, "[SaleManager] Sale custom art id \"" + art->CustomArtId + "\" refused, not loaded");
        return;
    }
    const std::string url = ArtUrl(art->CustomArtId);
    std::weak_ptr<bool> alive = _alive;
    // Held weakly so that a download does not keep the art of a dropped sale alive. If no one else
    // holds the record when the picture arrives, the picture is discarded.
    std::weak_ptr<SaleCustomArt> weakArt = art;
    core::AsyncWebRequest::DownloadImage(_asyncManager, url, kArtTimeoutSeconds,
                                         core::AsyncWebRequest::ImageLimits{kMaxArtBytes, kMaxArtSide})
        .Then([this, alive, weakArt](const platform::image::Texture2D& picture) {
            if (alive.expired() || !*alive.lock()) return;
            if (auto held = weakArt.lock()) OnCustomArtLoaded(picture, held);
        })
        .Catch([this, alive, url, caller, saleName](std::exception_ptr failure) {
            if (alive.expired() || !*alive.lock()) return;
            switch (caller) {
                case ArtCaller::Created:
                    Log(core::ELogType::Info, "[SALE] Sale custom art not found on remote: " + url);
                    break;
                case ArtCaller::ActiveSale:
                    Log(core::ELogType::Info,
                        "[SaleManager] Active sale [" + saleName + "] custom art not found on remote: " + url);
                    break;
                case ArtCaller::Fallback: {
                    std::string what = "unknown failure";
                    try {
                        // An exception_ptr can be read only by throwing it again. Something that
                        // is not a std::exception keeps the text "unknown failure".
                        if (failure) std::rethrow_exception(failure);
                    } catch (const std::exception& error) {
                        what = error.what();
                    } catch (...) {
                    }
                    Log(core::ELogType::Info, "[SaleManager] Sale custom art not found on remote: " + url);
                    Log(core::ELogType::Info, what);
                    break;
                }
            }
        });
}

// Takes over a downloaded picture and then tries to store it. The picture is put in the record
// first, so trouble with space, encoding or the disk costs only the stored copy.
void SaleManager::OnCustomArtLoaded(platform::image::Texture2D picture, const SaleArtPtr& art) {
    if (!art) return;
    try {
        Log(core::ELogType::Info, "[SaleManager] Sale custom art " + art->CustomArtId + " loaded from remote");
        art->CustomArtTexture2D = std::make_shared<platform::image::Texture2D>(std::move(picture));
        if (!_freeSpaceManager.IsAviabilityFreeSpace()) {
            Log(core::ELogType::Info, "[SaleManager] No free space on device");
            return;
        }
        const std::filesystem::path path = ArtPath(art->CustomArtId);
        // Without a place on the device the picture lives in memory for this session only.
        if (path.empty()) return;
        const std::string bytes = art->CustomArtIsWebp() ? platform::image::EncodeToWebP(*art->CustomArtTexture2D, 100)
                                                         : platform::image::EncodeToPNG(*art->CustomArtTexture2D);
        WriteArtBytes(path, bytes);
        Log(core::ELogType::Info, "[SaleManager] Sale custom art " + art->CustomArtId + " save to " + path.string());
        // Set after the write has succeeded, because a non-empty value makes the next start look
        // on the device. SaveSales then carries it into the profile.
        art->CustomArtBase64 = path.string();
        _signalBus.Fire(SaleCustomArtUpdated{});
        SaveSales();
    } catch (const std::exception& error) {
        Log(core::ELogType::Info,
            std::string("[SaleManager] Sale config found on remote and there is an parse exception: ") + error.what());
        if (art->CustomArtTexture2D) {
            Log(core::ELogType::Trace, "[SaleManager] Picture " + std::to_string(art->CustomArtTexture2D->width) + "x" +
                                           std::to_string(art->CustomArtTexture2D->height));
        }
    }
}

// Runs to its end within the call, unlike a download. A missing, oversized or unreadable file is
// no failure for the caller: it leads to a download of the same art.
void SaleManager::LoadCustomArtFromDevice(const SaleArtPtr& art) {
    if (!art) return;
    try {
        // The path is made from the id again: the stored one is profile data.
        const std::filesystem::path path = ArtPath(art->CustomArtId);
        // Thrown to reach the common fallback below. An id that is not allowed is turned away
        // again by DownloadArt, while a missing device folder still lets the picture come from the
        // server.
        if (path.empty()) throw std::runtime_error("the art id \"" + art->CustomArtId + "\" is refused");
        const std::string bytes = ReadArtBytes(path, kMaxArtBytes);
        // The decoder is chosen by the ending of the id, the same test that chose the encoder when
        // the file was written.
        platform::image::Texture2D picture = art->CustomArtIsWebp() ? platform::image::DecodeWebP(bytes, kMaxArtSide)
                                                                    : platform::image::DecodePngOrJpeg(bytes, kMaxArtSide);
        art->CustomArtTexture2D = std::make_shared<platform::image::Texture2D>(std::move(picture));
        Log(core::ELogType::Info, "[SaleManager] Loaded " + art->CustomArtId + " custom art from device");
    } catch (const std::exception& error) {
        Log(core::ELogType::Info, std::string("[SaleManager] Fail load custom art from device ") + error.what() +
                                      ", redirect to remote");
        DownloadArt(art, ArtCaller::Fallback, {});
    }
}

// Needs an active sale, which Initialize makes sure of before calling.
void SaleManager::LoadActiveSaleArt() {
    const std::string name = _activeSale->Name;
    for (const SaleArtPtr& art : _activeSale->GetSaleCustomArts()) {
        // A stored record is tried on the device first. A new id such as "window.png" has none and
        // is downloaded; once stored, it takes the first branch at the next start. An empty id or
        // "-" names no picture and is passed over.
        if (!art->CustomArtBase64.empty()) {
            Log(core::ELogType::Info, "[SaleManager] Try load custom for active sale [" + name + "] from DEVICE");
            LoadCustomArtFromDevice(art);
        } else if (art->HasArtId()) {
            Log(core::ELogType::Info, "[SaleManager] Try load custom art for active sale [" + name + "] from WEB");
            DownloadArt(art, ArtCaller::ActiveSale, name);
        }
    }
}

}  // namespace meta
