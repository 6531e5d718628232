/*
 * Ties each marker class to a name in the given registry. Documents refer to the string, so
 * renaming a class must leave the string as it is.
 */
#include "devtools/devmode/VisualDebugComponents.h"

#include "devtools/devmode/DebugPoint.h"
#include "devtools/devmode/DebugTextItem.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace devtools {

void RegisterVisualDebugComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<DebugTextItem>(registry, "DebugTextItem");
    platform::di::RegisterComponentOnce<DebugPoint>(registry, "DebugPoint");
}

}  // namespace devtools
