/*
 * Turns asset and atlas requests into counted load routines, or answers them straight from a
 * cache. The public getters look in the cache first and otherwise build a Request, which Accept
 * counts and chains to a shared promise. PreloadCommon settles that promise when its download
 * ends, and LoadAssetAsync then finds the location, loads, calls back, caches and takes the count
 * back. Two shared flags guard work that is still out: _isDisposed drops results after Dispose,
 * while _alive stops a routine or handler from touching a destroyed provider.
 */
#include "online/packs/bundles/CommonBundleProviderFromAddressable.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "online/packs/AddressableManager.h"
#include "online/packs/AddressablesExceptions.h"
#include "online/packs/ResourceGuard.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/engine/render/SpriteAtlasManager.h"
#include "platform/routines/Waits.h"

namespace online {

namespace {

// An exception_ptr can only be read by throwing it again, so this rethrows and catches at once.
// The catch-all keeps an exception of a foreign type from escaping into the promise handler that
// called it.
void LogRejection(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        core::LogSystem::Debug("[CommonBundleProvider] ", failure.what());
    } catch (...) {
        core::LogSystem::Debug("[CommonBundleProvider] unknown error");
    }
}

// Pairs each tag with its load address. The list is built on first use and lives until the program
// ends, so references to it stay valid.
const std::vector<std::pair<std::string, std::string>>& SharedAtlases() {
    static const std::vector<std::pair<std::string, std::string>> atlases{
        {"Intro", "Intro.spriteatlas"},       {"CommonUIHQ", "CommonUIHQ.spriteatlas"},
        {"CommonUI", "CommonUI.spriteatlas"}, {"GameUI", "GameUI.spriteatlas"},
        {"MenuUI", "MenuUI.spriteatlas"},     {"Environment", "Environment.spriteatlas"},
        {"Objects", "Objects.spriteatlas"},   {"ResourcesUI", "ResourcesUI.spriteatlas"},
        {"DialogueWindow", "DialogueWindow.spriteatlas"}};
    return atlases;
}

}  // namespace

// One accepted request: what to load, as which kind, and whom to tell.
struct CommonBundleProviderFromAddressable::Request {
    std::string Address;
    // Selects the load call and the callback: Atlas is used when true, Text when false.
    bool AsAtlas = false;
    // Set for shared atlases only; makes the loaded atlas get a reference in the resource guard.
    bool AddToGuard = false;
    AssetCallback Text;
    AtlasCallback Atlas;
};

CommonBundleProviderFromAddressable::CommonBundleProviderFromAddressable(ResourceGuard& resourceGuard,
                                                                         app::AsyncManager& asyncManager,
                                                                         AddressableManager& addressableManager,
                                                                         save::ISaveManager* /*saveManager*/,
                                                                         platform::assets::IRemoteAssetSystem& assets)
    : _preLoadAtlasNames(SharedAtlases()), _resourceGuard(resourceGuard), _asyncManager(asyncManager), _assets(assets) {
    // The handler holds its own share of the flag, so it can still read it after the provider is
    // gone, when reading a member through `this` would not be valid.
    std::shared_ptr<bool> disposed = _isDisposed;
    addressableManager.GetAddressables()
        .Then([this, disposed] {
            if (!*disposed) PreloadCommon();
        })
        .Catch(LogRejection);
    // The handler captures a bare `this`, so the token must be kept and released in the
    // destructor.
    _atlasRequests = platform::engine::SpriteAtlasManager::atlasRequested().Add(
        [this](const std::string& tag, const AtlasCallback& bind) { GetAtlas(tag, bind); });
}

CommonBundleProviderFromAddressable::~CommonBundleProviderFromAddressable() {
    *_isDisposed = true;
    _alive.reset();
    _atlasRequests.Release();
}

// An empty result means the tag is not a shared atlas; GetAtlas then uses the tag itself as the
// address. For example, "GameUI" gives "GameUI.spriteatlas".
std::string CommonBundleProviderFromAddressable::PreloadAddress(const std::string& tag) {
    for (const auto& [name, address] : SharedAtlases()) {
        if (name == tag) return address;
    }
    return {};
}

void CommonBundleProviderFromAddressable::PreloadCommon() {
    // The completion handler captures a copy of the promise instead of `this`, so a download that
    // ends after the provider is destroyed touches none of its members.
    platform::promise::Promise<void> promise = _promise;
    auto download = _assets.DownloadDependenciesAsync(std::string("Common"));
    download.OnCompleted([promise](const platform::assets::AssetHandle<bool>& handle) {
        // The promise is settled once; a later completion leaves the first outcome standing.
        if (!promise.IsPending()) return;
        if (handle.IsDone()) {
            promise.Resolve();
        } else {
            promise.Reject(AddressablesNonInitializedException());
        }
    });
}

// The pointer leads into a vector, so adding or erasing a cache entry can invalidate it. Use it at
// once and don't keep it across a load.
const CommonBundleProviderFromAddressable::Cached* CommonBundleProviderFromAddressable::FindCached(
    const std::string& address) const {
    for (const auto& [key, value] : _cachedBundleObject) {
        if (key == address) return &value;
    }
    return nullptr;
}

void CommonBundleProviderFromAddressable::GetAssetFromBundleAsync(const std::string& path, AssetCallback callback) {
    // A cached address is answered before this call returns and never raises the loading count. An
    // entry of the other kind gives nullopt and starts no second load.
    if (const Cached* cached = FindCached(path)) {
        if (callback) {
            if (const auto* text = std::get_if<std::string>(cached)) {
                callback(*text);
            } else {
                callback(std::nullopt);
            }
        }
        return;
    }
    auto request = std::make_shared<Request>();
    request->Address = path;
    request->Text = std::move(callback);
    Accept(std::move(request));
}

void CommonBundleProviderFromAddressable::GetAtlasFromBundleAsync(const std::string& path, AtlasCallback callback) {
    if (const Cached* cached = FindCached(path)) {
        if (callback) {
            const auto* atlas = std::get_if<std::shared_ptr<const platform::engine::SpriteAtlas>>(cached);
            // An address cached as text answers with a null atlas.
            callback(atlas != nullptr ? *atlas : nullptr);
        }
        return;
    }
    auto request = std::make_shared<Request>();
    request->Address = path;
    request->AsAtlas = true;
    request->Atlas = std::move(callback);
    Accept(std::move(request));
}

void CommonBundleProviderFromAddressable::GetAtlas(std::string tag, AtlasCallback callback) {
    if (tag.rfind("strike_", 0) == 0) {
        // Both spellings are seven characters long, so the replacement shifts nothing and the
        // search can go on at `at + 7`. A tag "strike_a_strike_b" becomes "Strike_a_Strike_b"; a
        // tag that does not begin with "strike_" is left alone, even if it contains it further on.
        for (std::size_t at = tag.find("strike_"); at != std::string::npos; at = tag.find("strike_", at + 7)) {
            tag.replace(at, 7, "Strike_");
        }
    }
    if (const Cached* cached = FindCached(tag)) {
        if (callback) {
            const auto* atlas = std::get_if<std::shared_ptr<const platform::engine::SpriteAtlas>>(cached);
            callback(atlas != nullptr ? *atlas : nullptr);
        }
        return;
    }
    auto request = std::make_shared<Request>();
    request->AsAtlas = true;
    request->Atlas = std::move(callback);
    const std::string preload = PreloadAddress(tag);
    request->Address = preload.empty() ? tag : preload;
    request->AddToGuard = !preload.empty();
    Accept(std::move(request));
}

void CommonBundleProviderFromAddressable::Accept(std::shared_ptr<Request> request) {
    // Counted before the wait on the promise, so IsReady is already false while the request is
    // only queued behind the download.
    ++_loadingOps;
    std::weak_ptr<bool> alive = _alive;
    _promise
        .Then([this, alive, request] {
            // The weak pointer is tested first because `this` may be gone by the time the promise
            // settles. The request is shared with the routine, which keeps its callbacks alive
            // until the load ends.
            if (!alive.expired()) _asyncManager.StartRoutine(LoadAssetAsync(request));
        })
        .Catch([this, alive](std::exception_ptr error) {
            LogRejection(error);
            // No load will run for this request: its count goes back.
            if (!alive.expired()) --_loadingOps;
        });
}

// The request comes by value so that the coroutine frame owns a share of it across the waits. Both
// flags are also copied into the frame, because after a wait the members can be read only once
// `alive` has been tested.
platform::routines::Routine CommonBundleProviderFromAddressable::LoadAssetAsync(std::shared_ptr<Request> request) {
    std::shared_ptr<bool> disposed = _isDisposed;
    std::weak_ptr<bool> alive = _alive;
    auto lookup = _assets.LoadResourceLocationsAsync(request->Address);
    auto lookupDone = [lookup] { return lookup.IsDone(); };
    co_await platform::routines::WaitUntil(lookupDone);
    // Must come before any use of a member. The early return also skips the count, which no longer
    // exists.
    if (alive.expired()) co_return;
    // A disposed provider, a failed lookup or an empty result skips the load but still reaches the
    // decrement at the end; otherwise IsReady would stay false. The emptiness test also protects
    // front().
    if (!*disposed && lookup.Status() == platform::assets::AsyncOperationStatus::Succeeded && !lookup.Result().empty()) {
        const platform::assets::ResourceLocation location = lookup.Result().front();
        if (request->AsAtlas) {
            auto load = _assets.LoadSpriteAtlasAsync(location);
            auto loadDone = [load] { return load.IsDone(); };
            co_await platform::routines::WaitUntil(loadDone);
            if (alive.expired()) co_return;
            if (!*disposed && load.Status() == platform::assets::AsyncOperationStatus::Succeeded) {
                const auto atlas = load.Result();
                if (request->Atlas) request->Atlas(atlas);
                // Searched again because two requests for one address can be in flight together:
                // both load and both call back, but only the first adds an entry.
                if (FindCached(request->Address) == nullptr) _cachedBundleObject.emplace_back(request->Address, atlas);
                if (request->AddToGuard) _resourceGuard.AddReference(atlas);
            }
        } else {
            auto load = _assets.LoadAssetTextAsync(location);
            auto loadDone = [load] { return load.IsDone(); };
            co_await platform::routines::WaitUntil(loadDone);
            if (alive.expired()) co_return;
            if (!*disposed && load.Status() == platform::assets::AsyncOperationStatus::Succeeded) {
                const std::string text = load.Result();
                if (request->Text) request->Text(text);
                if (FindCached(request->Address) == nullptr) _cachedBundleObject.emplace_back(request->Address, text);
            }
        }
    }
    // Comes after the callback and the cache entry, so by the time the count reaches zero the
    // results have been handed over.
    --_loadingOps;
}

void CommonBundleProviderFromAddressable::DisposeAtlas(const std::string& tag) {
    for (auto it = _cachedBundleObject.begin(); it != _cachedBundleObject.end(); ++it) {
        if (it->first != tag) continue;
        if (const auto* atlas = std::get_if<std::shared_ptr<const platform::engine::SpriteAtlas>>(&it->second)) {
            // The reference is given back before the erase, which destroys the pointer read here.
            _resourceGuard.RemoveReference(*atlas);
        }
        _cachedBundleObject.erase(it);
        // Stops at once, since the erase has invalidated the iterator. Addresses are unique in the
        // cache, so no second match can follow.
        return;
    }
}

// The cache keeps its entries. Routines still waiting see the flag, drop their result and lower
// the count.
void CommonBundleProviderFromAddressable::Dispose() {
    for (const auto& [address, value] : _cachedBundleObject) {
        if (const auto* atlas = std::get_if<std::shared_ptr<const platform::engine::SpriteAtlas>>(&value)) {
            _resourceGuard.RemoveReference(*atlas);
        }
    }
    *_isDisposed = true;
}

}  // namespace online
