/*
 * Makes skeleton data through a loader on first use and keeps it until Clear.
 */
#include "platform/anim/SkeletonDataAsset.h"

#include "platform/anim/SkeletonException.h"

namespace platform::anim {

SkeletonDataAsset::SkeletonDataAsset(std::string name, Loader loader)
    : _name(std::move(name)), _loader(std::move(loader)) {}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromData(SkeletonData data) {
    std::string name = data.Name;
    auto shared = std::make_shared<const SkeletonData>(std::move(data));
    // The loader copies from the shared data, so GetSkeletonData works again after Clear.
    return std::make_shared<SkeletonDataAsset>(std::move(name), [shared] { return *shared; });
}

const SkeletonData& SkeletonDataAsset::GetSkeletonData() {
    if (!_data) {
        if (!_loader) throw SkeletonException("skeleton data asset '" + _name + "' has no data");
        _data = std::make_shared<const SkeletonData>(_loader());
        // Counted only after the loader returned, so a failed load leaves the count unchanged.
        ++_loadCount;
    }
    return *_data;
}

}  // namespace platform::anim
