#pragma once
// The host's late-binding atlas request: when a sprite of an atlas that is
// not bound yet is first drawn, the host fires atlasRequested with the
// atlas's tag and a callback that binds what it is given (null: nothing to
// bind). A listener answers at once or later; RequestAtlas fires it for a
// tag. Per host, main thread only.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/render/SpriteAtlas.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::engine {

class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<const SpriteAtlas>)>;

    static CallbackList<const std::string&, AtlasCallback>& atlasRequested();
    static void RequestAtlas(const std::string& tag, AtlasCallback bind);
};

}  // namespace platform::engine
