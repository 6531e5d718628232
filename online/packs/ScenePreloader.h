#pragma once
// A preloader of the first pack: Initialize downloads every bundle of the
// label "levelpack1" and logs how it ended. Bound and created at start; no
// code calls Initialize.

#include "platform/di/Inject.h"

namespace platform::assets {
class IRemoteAssetSystem;
}

namespace online {

class ScenePreloader final {
public:
    using Inject = platform::di::Inject<platform::assets::IRemoteAssetSystem&>;
    explicit ScenePreloader(platform::assets::IRemoteAssetSystem& assets) : _assets(assets) {}

    void Initialize();

private:
    platform::assets::IRemoteAssetSystem& _assets;
};

}  // namespace online
