#pragma once
// The assembled game in its window against the local server, as a device
// signed in before (SignedInGame), booted into the menu as an editor run (so
// the settings window offers the account deletion), with the settings window
// opened on its game page by a click on its tab.

#include "platform/engine/objects/SceneObject.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/SignedInGame.h"
#include "tests/apps/game/WindowMouse.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace game_test {

class SettingsInTheWindow : public SignedInGame {
protected:
    SettingsInTheWindow() : SignedInGame(apps::play::RoadMode::Game) {}

    void BootSignedIn() {
        ASSERT_TRUE(road.Boot(60000)) << road.BootError();
        road.host().Application().isEditor = true;
        ASSERT_TRUE(road.ToMenu(60000));
        ASSERT_TRUE(FramesUntil([&] { return Backend().IsAuthenticated; })) << "the facade signs in";
        road.Step(120);
    }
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

    OffscreenWindow window{road};  // goes before the road's host
};

}  // namespace game_test
