/*
 * Loads one sprite atlas in a routine and answers icon requests from it, queueing those that come
 * too early. Initialize starts AtlasRoutine, which ends either by resolving the atlas promise,
 * whose handler from the constructor stores the atlas and empties the queue, or in FailAtlas,
 * which empties it with no sprites. Until Initialize has been called nothing loads, and requests
 * stay queued.
 */
#include "online/packs/bundles/UIIconLocatorAddressable.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "online/packs/AddressableManager.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/routines/Waits.h"

namespace online {

UIIconLocatorAddressable::UIIconLocatorAddressable(AddressableManager& addressableManager,
                                                   app::AsyncManager& asyncManager, IBundleProvider* bundleProvider,
                                                   platform::assets::IRemoteAssetSystem& assets)
    : _asyncManager(asyncManager), _bundleProvider(bundleProvider), _addressableManager(addressableManager), _assets(assets) {
    std::weak_ptr<bool> alive = _alive;
    // Registered before any load can start, so the handler is in place when AtlasRoutine resolves
    // the promise.
    _spriteAtlasPromise.Then([this, alive](const std::shared_ptr<const platform::engine::SpriteAtlas>& atlas) {
        if (!alive.expired()) SaveAndCachedAtlas(atlas);
    });
}

UIIconLocatorAddressable::~UIIconLocatorAddressable() { _alive.reset(); }

void UIIconLocatorAddressable::Initialize() {
    std::weak_ptr<bool> alive = _alive;
    _addressableManager.GetAddressables()
        .Then([this, alive] {
            if (!alive.expired()) _asyncManager.StartRoutine(AtlasRoutine(kAtlasAddress));
        })
        .Catch([this, alive](std::exception_ptr error) {
            // This text stands when the rejection is not a std::exception and so carries no
            // message.
            std::string why = "the remote asset system did not start";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                why = failure.what();
            } catch (...) {
            }
            core::LogSystem::Debug("[UIIconLocatorAddressable] ", why);
            if (!alive.expired()) FailAtlas(why);
        });
}

void UIIconLocatorAddressable::FailAtlas(const std::string& why) {
    // Acts once, and not at all when the atlas has already arrived.
    if (_atlasFailed || _spriteAtlas != nullptr) return;
    // Set before the callbacks run, so a callback that asks for another icon is answered at once
    // and not queued again.
    _atlasFailed = true;
    core::LogSystem::Error("[UIIconLocatorAddressable] The icon atlas \"" + std::string(kAtlasAddress) +
                           "\" cannot load: " + why + "; icons are answered with no sprite");
    // The queue is moved to a local first, so a callback that comes back into the locator cannot
    // disturb the loop.
    auto queue = std::move(_requestQueue);
    _requestQueue.clear();
    for (const auto& [name, callback] : queue) {
        if (callback) callback(std::string());
    }
}

void UIIconLocatorAddressable::GetIconFromAtlasAsync(std::string_view name, SpriteCallback callback) {
    // Once the atlas is there the answer comes at once, without a promise link.
    if (_spriteAtlas != nullptr || _atlasFailed) {
        Answer(name, callback);
        return;
    }
    // The view may point to a temporary name of the caller, so the queue stores its own string.
    _requestQueue.emplace_back(std::string(name), std::move(callback));
}

// The address is taken by value so that the coroutine frame owns it across the waits.
platform::routines::Routine UIIconLocatorAddressable::AtlasRoutine(std::string address) {
    std::weak_ptr<bool> alive = _alive;
    auto lookup = _assets.LoadResourceLocationsAsync(address);
    auto lookupDone = [lookup] { return lookup.IsDone(); };
    co_await platform::routines::WaitUntil(lookupDone);
    if (alive.expired()) co_return;
    if (lookup.Status() != platform::assets::AsyncOperationStatus::Succeeded || lookup.Result().empty()) {
        FailAtlas("no content holds it");
        co_return;
    }
    auto load = _assets.LoadSpriteAtlasAsync(lookup.Result().front());
    auto loadDone = [load] { return load.IsDone(); };
    co_await platform::routines::WaitUntil(loadDone);
    if (alive.expired()) co_return;
    if (load.Status() != platform::assets::AsyncOperationStatus::Succeeded) {
        std::string why = "its load failed";
        try {
            // Rethrowing a null exception_ptr is undefined behaviour, hence the test; without an
            // exception the general reason stays.
            if (load.OperationException()) std::rethrow_exception(load.OperationException());
        } catch (const std::exception& failure) {
            why = failure.what();
        }
        FailAtlas(why);
        co_return;
    }
    _spriteAtlasPromise.Resolve(load.Result());
}

}  // namespace online
