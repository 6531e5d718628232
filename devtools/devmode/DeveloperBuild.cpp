/*
 * Combines the compile-time switch with a count of living player scopes, so with nested scopes the
 * answer changes back only after the last one ends.
 */
#include "devtools/devmode/DeveloperBuild.h"

namespace devtools {

namespace {
int gDeveloperBuildPlayerScopes = 0;
}  // namespace

bool IsDeveloperBuild() {
#if GAME_DEVELOPER_BUILD
    return gDeveloperBuildPlayerScopes == 0;
#else
    return false;
#endif
}

ScopedPlayerBuild::ScopedPlayerBuild() { ++gDeveloperBuildPlayerScopes; }
ScopedPlayerBuild::~ScopedPlayerBuild() { --gDeveloperBuildPlayerScopes; }

}  // namespace devtools
