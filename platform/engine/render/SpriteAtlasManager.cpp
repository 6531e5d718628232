/*
 * Goes through the current host's internals on each call, so a listener hears only requests made
 * while its own host is current.
 */
#include "platform/engine/render/SpriteAtlasManager.h"

#include "platform/engine/detail/HostImpl.h"

namespace platform::engine {

CallbackList<const std::string&, SpriteAtlasManager::AtlasCallback>& SpriteAtlasManager::atlasRequested() {
    return Host::Current().Internal().atlasRequested;
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, AtlasCallback bind) {
    atlasRequested().Invoke(tag, std::move(bind));
}

}  // namespace platform::engine
