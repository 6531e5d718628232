#pragma once
// The product-analytics sink, as far as the process context reads it: the
// sink constructed last is Instance() (none before the first one and after it
// is destroyed), and IsFirstTier() says whether the player's country is in
// the first tier.
//
// Stand-in until the analytics sinks are built: nothing creates it yet, and
// IsFirstTier() answers false unless a derived type says otherwise.

namespace analytics {

class AmplitudeAnalitycsSystem {
public:
    AmplitudeAnalitycsSystem() { _instance = this; }
    virtual ~AmplitudeAnalitycsSystem() {
        if (_instance == this) _instance = nullptr;
    }
    AmplitudeAnalitycsSystem(const AmplitudeAnalitycsSystem&) = delete;
    AmplitudeAnalitycsSystem& operator=(const AmplitudeAnalitycsSystem&) = delete;

    static AmplitudeAnalitycsSystem* Instance() { return _instance; }

    virtual bool IsFirstTier() const { return false; }

private:
    static inline AmplitudeAnalitycsSystem* _instance = nullptr;
};

}  // namespace analytics
