#pragma once
// The assembled game in its window against the local server, as a device
// signed in before, booted into the menu as an editor run (so the settings
// window offers the account deletion), with the settings window opened on
// its game page by a click on its tab.

#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace game_test {

class SettingsInTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        player.SignInAnonymous();
        test_support::KeepDeviceIdentity(road.Data(), player);
        PointAtBackend(road, server.BaseUrl());
    }
    void BootSignedIn() {
        ASSERT_TRUE(road.Boot(60000)) << road.BootError();
        road.host().Application().isEditor = true;
        ASSERT_TRUE(road.ToMenu(60000));
        ASSERT_TRUE(FramesUntil(road, [&] { return Backend().IsAuthenticated; })) << "the facade signs in";
        road.Step(120);
    }
    online::BackendManager& Backend() { return road.Project().Resolve<online::BackendManager>(); }
    ui::MenuWindowManager& Menu() { return *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager(); }
    // A click in the middle of the element at `path` below `root`, then a second of frames.
    void Click(platform::engine::SceneObject& root, const std::string& path) {
        platform::engine::SceneObject* target = root.Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->activeInHierarchy()) << path;
        window.mouse.Click(*WindowMouse::CentreOf(*target));
        road.Step(60);
    }
    ui::SettingsWindow& OpenSettings() {
        Menu().Show<ui::SettingsWindow>();
        road.Step(60);
        ui::SettingsWindow& settings = Menu().GetWindow<ui::SettingsWindow>();
        Click(settings.gameObject(), "Window/Tabs/Game");
        return settings;
    }

    ProbedContent served;
    test_support::BackendServerFixture server{served.Options()};
    test_support::BackendPlayer player{server};
    LevelRoad road{apps::play::RoadMode::Game};
    OffscreenWindow window{road};
};

}  // namespace game_test
