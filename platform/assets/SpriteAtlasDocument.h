#pragma once
// A sprite atlas document: {"sprites": {"<sprite name>": "<reference>"}}.
// Anything else throws IntegrityException naming `source`.

#include "platform/engine/render/SpriteAtlas.h"

#include <memory>
#include <string>

namespace platform::assets {

std::shared_ptr<const platform::engine::SpriteAtlas> ParseSpriteAtlasDocument(const std::string& name,
                                                                              const std::string& text,
                                                                              const std::string& source);

}  // namespace platform::assets
