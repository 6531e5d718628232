#pragma once
// A designer asset naming skeleton data. The data is made on the first
// GetSkeletonData (loading is the costly part that callers spread over
// frames) and shared by every component that uses the asset.

#include "platform/anim/SkeletonData.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::anim {

class SkeletonDataAsset {
public:
    using Loader = std::function<SkeletonData()>;

    SkeletonDataAsset(std::string name, Loader loader);
    // An asset whose data is already at hand.
    static std::shared_ptr<SkeletonDataAsset> FromData(SkeletonData data);

    const std::string& name() const { return _name; }
    bool isLoaded() const { return _data != nullptr; }
    // Loads once; a loader failure propagates and leaves the asset unloaded.
    const SkeletonData& GetSkeletonData();
    // Forgets the loaded data (the next GetSkeletonData loads again).
    void Clear() { _data.reset(); }
    int loadCount() const { return _loadCount; }

private:
    std::string _name;
    Loader _loader;
    std::shared_ptr<const SkeletonData> _data;
    int _loadCount = 0;
};

}  // namespace platform::anim
