#pragma once
// Stand-in for the level packs' comics source until the pack collector is
// built: the downloaded content holds no comics pictures yet, so no look-up
// finds one and no callback is called.

#include "story/comics/IComicsProvider.h"

namespace online {

class ComicsProviderStandIn final : public story::IComicsProvider {
public:
    void GetComicsForNameAsync(const std::string&, SpriteCallback) override {}
    void GetComicsForLevelAsync(int, SpriteCallback) override {}
};

}  // namespace online
