#pragma once
// Everything the object's states can give, for the attention markers.

#include "level/tasks/records/ResourceStack.h"

namespace level {

class IResourceAttentionProvider {
public:
    virtual ~IResourceAttentionProvider() = default;
    virtual ResourceStacks GetProvidedResourcesForAttention() = 0;
};

}  // namespace level
