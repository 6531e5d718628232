// The game as a person plays it in its window, with the mouse alone (SDL's
// offscreen video driver, frames of a fixed step): the menu's play button,
// the briefing's start, taps on the trees of level 0 until the win, the win
// window's continue back to the menu, which then shows level 2's number;
// and a second run on the same data folder goes on with level 1.

#include "tests/apps/game/GameRun.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/RefusingPort.h"
#include "tests/apps/game/ShownWindow.h"
#include "tests/apps/game/WindowMouse.h"

#include "app/flow/GameManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/WinWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::engine::Object;
using platform::engine::SceneObject;
using game_test::Showing;
using save::GameState;

// What a person looks for on the screen before the next click.
class Person {
public:
    enum class Goal { PressPlay, PressStart, StartLevel, TapTrees, PressContinue, BackInMenu, Done };

    // Stops at the level's first waiting for a tap (a second run's check)
    // or plays it to the win and back to the menu.
    explicit Person(bool playTheLevel) : _playTheLevel(playTheLevel) {}

    void Frame() {
        _mouse.Frame();
        if (_mouse.Clicking() || _goal == Goal::Done) return;
        ++_waited;
        app::GameManager* game = Game();
        const GameState state = game != nullptr ? game->GetCurrentState() : GameState::Empty;
        switch (_goal) {
            case Goal::PressPlay:
                if (state != GameState::Menu) return;
                if (auto* button = Object::FindObjectOfType<ui::HSPlayButton>()) {
                    // The menu's loading screen hides over a few frames; then a click, again if nothing opened.
                    if (_waited % kPatience == kSettle) Click(button->gameObject());
                    if (Showing<ui::BriefingWindow>()) Next(Goal::PressStart);
                }
                return;
            case Goal::PressStart:
                if (state == GameState::LevelLoading || state == GameState::BoosterApplying ||
                    state == GameState::PreGameplay) {
                    Next(Goal::StartLevel);
                    return;
                }
                if (auto* briefing = Showing<ui::BriefingWindow>()) {
                    if (_waited % kPatience == kSettle) Click(*briefing->gameObject().Find("Window/Start"));
                }
                return;
            case Goal::StartLevel:
                if (state == GameState::Gameplay) {
                    Next(Goal::TapTrees);
                    return;
                }
                if (state != GameState::PreGameplay) return;
                _level = platform::engine::Scenes::GetActiveScene().name();
                if (!_playTheLevel) {
                    Next(Goal::Done);
                    return;
                }
                if (_waited % kPatience == kSettle) TapOnMap("Tree");
                return;
            case Goal::TapTrees:
                if (state == GameState::Victory) {
                    Next(Goal::PressContinue);
                    return;
                }
                // A tree, then the other, every 4 s: the workers have time to bring the wood home.
                if (_waited % 240 == 0) TapOnMap((_waited / 240) % 2 == 0 ? "Tree" : "Pine");
                return;
            case Goal::PressContinue:
                if (state == GameState::Menu) {
                    Next(Goal::BackInMenu);
                    return;
                }
                // The first click skips the stars' count, the next one leaves.
                if (auto* win = Showing<ui::WinWindow>()) {
                    SceneObject* next = win->gameObject().Find("Window/Continue");
                    if (next != nullptr && next->activeInHierarchy() && _waited % kPatience == kSettle) Click(*next);
                }
                return;
            case Goal::BackInMenu:
                // The menu scene is made anew: what it shows once it has settled.
                if (state != GameState::Menu || _waited < kSettle) return;
                if (auto* button = Object::FindObjectOfType<ui::HSPlayButton>()) {
                    if (SceneObject* number = button->gameObject().Find("Default/Number")) {
                        _menuNumber = number->GetComponent<platform::ui::Text>()->text();
                        Next(Goal::Done);
                    }
                }
                return;
            case Goal::Done: return;
        }
    }

    Goal goal() const { return _goal; }
    bool done() const { return _goal == Goal::Done; }
    const std::string& level() const { return _level; }
    const std::string& menuNumber() const { return _menuNumber; }
    int clicks() const { return _mouse.Clicks(); }

private:
    static constexpr int kSettle = 30;
    static constexpr int kPatience = 120;

    static app::GameManager* Game() {
        platform::di::ProjectContext* project = platform::di::ProjectContext::Find();
        return project != nullptr ? project->Container().TryResolve<app::GameManager>() : nullptr;
    }
    void Next(Goal goal) {
        _goal = goal;
        _waited = 0;
    }
    void Click(const SceneObject& target) {
        if (auto at = game_test::WindowMouse::CentreOf(target)) _mouse.Click(*at);
    }
    void TapOnMap(const char* name) {
        for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
            SceneObject* object = root->name() == name ? root : root->Find(name);
            if (object == nullptr) continue;
            if (auto at = game_test::WindowMouse::OnMap(*object)) _mouse.Click(*at);
            return;
        }
    }

    bool _playTheLevel;
    Goal _goal = Goal::PressPlay;
    int _waited = 0;
    std::string _level;
    std::string _menuNumber;
    game_test::WindowMouse _mouse;
};

class PlayInTheWindowTest : public game_test::GameRun {
protected:
    PlayInTheWindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.display = apps::game::DisplayChoice::Window;
        options.windowSize = apps::game::WindowSize{360, 640};
        options.frames = 60 * 240;  // a bound for a run that is stuck: the person's runs end long before
        // A content server that refuses at once: the boot does not wait on a resolver.
        nlohmann::ordered_json packs =
            nlohmann::ordered_json::parse(std::ifstream(content() / "settings" / "PackManagerInstaller.json"));
        packs["URLSettings"]["UrlGcdnPackServer"] = _refusing.Url("/game/");
        Write("settings/PackManagerInstaller.json", packs.dump(2));
        // The packs come from the device, as after an earlier run.
        SeedBundles();
    }
    ~PlayInTheWindowTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    // Runs the game with the person at the mouse until they are done.
    void Play(Person& person) {
        EXPECT_EQ(Run([&](platform::engine::Host&) {
                      person.Frame();
                      if (person.done()) Stop();
                  }),
                  apps::game::kExitOk);
    }
    std::string StoredCurrentLevel() const {
        platform::storage::PreferenceStore prefs(options.dataPath / platform::storage::PreferenceStore::DefaultFileName);
        return nlohmann::json::parse(prefs.GetString("Profile")).value("current_lvl", "none");
    }

private:
    game_test::RefusingPort _refusing;
};

TEST_F(PlayInTheWindowTest, APersonPlaysTheFirstLevelFromTheMenuAndTheNextRunGoesOnWithTheSecond) {
    Person first(true);
    Play(first);
    ASSERT_TRUE(first.done()) << "stuck at goal " << static_cast<int>(first.goal()) << "\n" << AllLogs();
    EXPECT_EQ(first.level(), "level_0");
    EXPECT_EQ(first.menuNumber(), "2") << "the menu's play shows the next level";
    EXPECT_EQ(StoredCurrentLevel(), "1") << "kept on disk";

    Person second(false);
    Play(second);
    ASSERT_TRUE(second.done()) << "stuck at goal " << static_cast<int>(second.goal()) << "\n" << AllLogs();
    EXPECT_EQ(second.level(), "level_1");

    // What the two runs logged: one log each, no error, and every text their
    // windows read found (the loading hints are read until the first one missing).
    int logs = 0;
    for (const std::string& line : Lines()) {
        for (const char* tag : {"[Error]", "[Exception]", "[Assert]"}) EXPECT_NE(line.rfind(tag, 0), 0u) << line;
        if (line.find("Logging system initialized") != std::string::npos) ++logs;
        if (line.find("no found in localization") != std::string::npos) {
            EXPECT_NE(line.find("ui.window.loadinglevel.hint"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(logs, 2);
}

}  // namespace
