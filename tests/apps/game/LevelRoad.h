#pragma once
// The tests' road through the whole game (apps/play/LevelRoad.h) on a copy of
// the shipped content, with what the tests read besides: the profile as the
// data folder holds it.

#include "apps/play/LevelRoad.h"
#include "app/flow/IGameStateSource.h"
#include "app/scenes/SceneManager.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/json/Json.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/Paths.h"
#include "ui/windows/WindowManager.h"

#include <string>

namespace game_test {

class LevelRoad : public apps::play::LevelRoad {
public:
    LevelRoad() : apps::play::LevelRoad(test_support::ContentDir()) {}

    // The profile as the data folder holds it (the store's "Profile" text).
    nlohmann::json StoredProfile() const {
        platform::storage::PreferenceStore prefs(Data() / platform::storage::PreferenceStore::DefaultFileName);
        return nlohmann::json::parse(prefs.GetString("Profile"));
    }
};

}  // namespace game_test
