#pragma once
// The in-app purchase service: started with a listener and the products,
// it answers through the listener on the main thread. Update drives its
// waits (the check for purchases that were pending) by the frames' real time.
//
// Protocol: main thread only. Initialize may be called again (a retry after
// a failed start); the last listener is the one called. Detach before the
// listener dies: nothing reaches it afterwards.

#include <string>

namespace platform::purchases {

class ConfigurationBuilder;
class IStoreListener;

class IPurchasingService {
public:
    virtual ~IPurchasingService() = default;
    virtual void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) = 0;
    virtual void Detach(IStoreListener& listener) = 0;
    // The standard module's switch to the store's simulated mode.
    virtual void UseFakeStoreAlways(bool useFakeStore) = 0;
    virtual bool IsFakeStore() const = 0;
    virtual void Update(double unscaledDeltaSeconds) = 0;
};

// Whether the device's play services are there for the purchase service:
// set while a service that can reach its store exists.
class PlayServices {
public:
    static bool IsAvailable() { return _available; }
    static void SetAvailable(bool available) { _available = available; }

private:
    static inline bool _available = false;
};

}  // namespace platform::purchases
