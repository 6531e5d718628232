#pragma once
// The tests' road through the whole game (apps/play/LevelRoad.h) on a copy of
// the shipped content, with what the tests read besides: the profile as the
// data folder holds it.
//
// The copy's content server is the road's own local one (the bundles and the
// network probe; nothing else, so the boot's prefetch fails at once). The
// shipped address may take seconds to fail on a slow resolver, and until the
// boot's prefetch from it has failed, the boot's loading screen stands over
// the menu and the level (the window images caught it under load). A test
// that serves content of its own writes the settings again before Boot.

#include "apps/play/LevelRoad.h"
#include "app/boot/BootLoadingScreen.h"
#include "app/flow/IGameStateSource.h"
#include "app/scenes/SceneManager.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/json/Json.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/Paths.h"
#include "ui/windows/managers/WindowManager.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace game_test {

class LevelRoad : public apps::play::LevelRoad {
public:
    explicit LevelRoad(apps::play::RoadMode mode = apps::play::RoadMode::Harness)
        : apps::play::LevelRoad(test_support::ContentDir(), mode) {}

    // The profile as the data folder holds it (the store's "Profile" text).
    nlohmann::json StoredProfile() const {
        platform::storage::PreferenceStore prefs(Data() / platform::storage::PreferenceStore::DefaultFileName);
        return nlohmann::json::parse(prefs.GetString("Profile"));
    }
    // Whether the boot's loading screen still stands (until its prefetch ended).
    static bool BootScreenShown() {
        return platform::engine::Object::FindObjectOfType<app::BootLoadingScreen>() != nullptr;
    }
};

}  // namespace game_test
