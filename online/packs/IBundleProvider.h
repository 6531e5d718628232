#pragma once
// A provider of asset bundles (the common one serves shared assets). Ready
// when it has no asset load of its own pending; the scene load step and the
// menu state wait for it.

namespace online {

class IBundleProvider {
public:
    virtual ~IBundleProvider() = default;
    virtual bool IsReady() const = 0;

protected:
    IBundleProvider() = default;
    IBundleProvider(const IBundleProvider&) = default;
    IBundleProvider& operator=(const IBundleProvider&) = default;
};

// The local stand-in: it loads nothing of its own, so it is always ready.
class LocalBundleProvider final : public IBundleProvider {
public:
    bool IsReady() const override { return true; }
};

}  // namespace online
