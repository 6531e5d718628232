#pragma once
// The level-flow tests read the player's level line, group and records from
// the shared one-profile save manager.

#include "tests/support/ProfileSaveManager.h"

namespace tasks_test {

using ProfileSaveManager = test_support::ProfileSaveManager;

}  // namespace tasks_test
