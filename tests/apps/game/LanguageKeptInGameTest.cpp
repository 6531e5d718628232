// The player's language outlives the run: in the game's window a person
// opens the settings from the home screen, goes to the language window and
// clicks Russian; the next run on the same data folder (the device still
// speaking English) shows the menu in Russian.

#include "tests/apps/game/GameRun.h"
#include "tests/apps/game/RefusingPort.h"
#include "tests/apps/game/ShownWindow.h"
#include "tests/apps/game/WindowMouse.h"

#include "app/flow/GameManager.h"
#include "app/text/LocalizationSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/counters/HSNavigationButtons.h"
#include "ui/windows/settings/LanguageChangeWindow.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

using platform::engine::Object;
using platform::engine::SceneObject;
using game_test::Showing;

// Gives null until the project context exists and holds the localization system. It is asked from
// frame callbacks, which can run before the game has come that far, so callers have to check the
// result.
app::LocalizationSystem* LanguageKeptTexts() {
    platform::di::ProjectContext* project = platform::di::ProjectContext::Find();
    return project != nullptr ? project->Container().TryResolve<app::LocalizationSystem>() : nullptr;
}

// A missing project or game manager counts as not being in the menu, so the callers simply wait
// through the start of a run.
bool LanguageKeptInMenu() {
    platform::di::ProjectContext* project = platform::di::ProjectContext::Find();
    app::GameManager* game = project != nullptr ? project->Container().TryResolve<app::GameManager>() : nullptr;
    return game != nullptr && game->GetCurrentState() == save::GameState::Menu;
}

// Through the home screen's settings button to the language window, and a
// click on Russian; done a second after the texts switched (the save at the
// end of that frame has run).
class LanguagePicker {
public:
    // The goals are taken in this order and never go back; a run that gets stuck reports the
    // number of the goal it was on.
    enum class Goal { OpenSettings, OpenLanguages, PickRussian, LetItSave, Done };

    // Call once per host frame. Each call makes at most one move: it goes on to the next goal when
    // the screen shows that the current one is met, or else clicks towards it when a turn comes
    // round.
    void Frame() {
        _mouse.Frame();
        // A click stretches over several frames, so nothing is decided until it has finished.
        // Those frames are not added to _waited either.
        if (_mouse.Clicking() || _goal == Goal::Done) return;
        ++_waited;
        if (!LanguageKeptInMenu()) return;
        // A turn comes at counts 30, 150, 270 and so on. The first 30 frames let a new window
        // settle, and the 120 between turns give a click time to work before it is tried again.
        const bool turn = _waited % kPatience == kSettle;
        switch (_goal) {
            case Goal::OpenSettings:
                // Progress is judged by the window being shown and not by the click having been
                // made, so a click that missed is repeated on a later turn.
                if (Showing<ui::SettingsWindow>()) return Next(Goal::OpenLanguages);
                if (auto* button = Object::FindObjectOfType<ui::HSSettingsButton>(); button != nullptr && turn) {
                    Click(button->gameObject());
                }
                return;
            case Goal::OpenLanguages:
                if (Showing<ui::LanguageChangeWindow>()) return Next(Goal::PickRussian);
                if (auto* settings = Showing<ui::SettingsWindow>(); settings != nullptr && turn) {
                    // The game page's tab, then its language button once the page shows.
                    SceneObject* language = settings->gameObject().Find("Window/Pages/Game/Language");
                    // Takes two turns if another page is open: the first clicks the tab, the next
                    // finds the button active and clicks it. activeInHierarchy is needed because
                    // the button can be active itself while the page around it is hidden.
                    if (language != nullptr && language->activeInHierarchy()) {
                        Click(*language);
                    } else if (SceneObject* tab = settings->gameObject().Find("Window/Tabs/Game")) {
                        Click(*tab);
                    }
                }
                return;
            case Goal::PickRussian:
                // Checked on every frame, not just on turns, so the wait for the save starts as
                // soon as the language has changed.
                if (app::LocalizationSystem* texts = LanguageKeptTexts();
                    texts != nullptr && texts->CurrentLocalization() == core::ELanguage::RU) {
                    return Next(Goal::LetItSave);
                }
                if (auto* window = Showing<ui::LanguageChangeWindow>(); window != nullptr && turn) {
                    if (SceneObject* russian = window->gameObject().Find("Window/Languages/RU")) Click(*russian);
                }
                return;
            case Goal::LetItSave:
                // Next() set the counter to zero, so this is 60 counted frames from the switch.
                if (_waited >= 60) Next(Goal::Done);
                return;
            case Goal::Done: return;
        }
    }

    Goal goal() const { return _goal; }
    bool done() const { return _goal == Goal::Done; }

private:
    static constexpr int kSettle = 30;
    static constexpr int kPatience = 120;

    // Clearing the counter gives each goal its own settling time before the first click and makes
    // the wait in LetItSave start from zero.
    void Next(Goal goal) {
        _goal = goal;
        _waited = 0;
    }
    void Click(const SceneObject& target) {
        // A target without a place on the screen gets no click; the goal stays as it is and a
        // later turn tries again.
        if (auto at = game_test::WindowMouse::CentreOf(target)) _mouse.Click(*at);
    }

    Goal _goal = Goal::OpenSettings;
    int _waited = 0;
    game_test::WindowMouse _mouse;
};

// Both runs of the test share this fixture's options and data path, which is how the second finds
// what the first stored. The content is changed once in the constructor, ahead of either run.
class LanguageKeptInGameTest : public game_test::GameRun {
protected:
    LanguageKeptInGameTest() {
        // SDL reads these variables when it starts, so they are set before any Run. The last
        // argument replaces a value already in the environment, and the destructor unsets both so
        // that they do not reach later tests in the same process.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.display = apps::game::DisplayChoice::Window;
        options.windowSize = apps::game::WindowSize{360, 640};
        options.frames = 60 * 120;  // a bound for a stuck run
        // The ordered form keeps the file's keys in their order, and the parsed settings are
        // written back whole with just the pack server's address changed.
        nlohmann::ordered_json packs =
            nlohmann::ordered_json::parse(std::ifstream(content() / "settings" / "PackManagerInstaller.json"));
        // Pack requests go to the fixture's own port instead of the shipped server, so the run
        // does not depend on a network.
        packs["URLSettings"]["UrlGcdnPackServer"] = _refusing.Url("/game/");
        Write("settings/PackManagerInstaller.json", packs.dump(2));
        SeedBundles();
    }
    ~LanguageKeptInGameTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    // Opens the store from disk anew, so it shows what was really written and not what the game
    // had in memory. The profile is JSON text under a single key, hence the second parse; a
    // profile without a language gives "none" and fails the comparison readably.
    std::string StoredLanguage() const {
        platform::storage::PreferenceStore prefs(options.dataPath / platform::storage::PreferenceStore::DefaultFileName);
        return nlohmann::json::parse(prefs.GetString("Profile")).value("localization", "none");
    }
    // Expected texts come from the content itself, so rewording a translation does not break the
    // test; an unknown key makes at() throw.
    std::string Russian(const std::string& key) const {
        return nlohmann::json::parse(std::ifstream(content() / "texts" / "ru.json")).at(key).get<std::string>();
    }

private:
    // A member, so the port is already there when the constructor's body asks for its address, and
    // it is held through both runs.
    game_test::RefusingPort _refusing;
};

TEST_F(LanguageKeptInGameTest, ARussianPickInTheLanguageWindowIsTheNextRunsLanguage) {
    LanguagePicker person;
    // The host calls this once per frame. The run ends when the person is done or at the frame
    // bound set in the constructor, and the ASSERT below tells the two apart.
    EXPECT_EQ(Run([&](platform::engine::Host&) {
                  person.Frame();
                  if (person.done()) Stop();
              }),
              apps::game::kExitOk);
    ASSERT_TRUE(person.done()) << "stuck at goal " << static_cast<int>(person.goal()) << "\n" << AllLogs();
    // Read between the two runs, so a failure here points at the saving and a later one at the
    // loading.
    EXPECT_EQ(StoredLanguage(), "ru") << "kept on disk";

    // The next start: the device still speaks English (the host's own
    // language); the menu's texts read in Russian.
    std::set<std::string> shown;
    // Starts as English, so a second run that never reaches the menu fails the check for Russian
    // instead of passing by default.
    core::ELanguage language = core::ELanguage::EN;
    int settled = 0;
    EXPECT_EQ(Run([&](platform::engine::Host&) {
                  // The || skips the increment outside the menu, so settled counts menu frames
                  // alone and the texts are read on the sixtieth.
                  if (!LanguageKeptInMenu() || ++settled < 60) return;
                  if (app::LocalizationSystem* texts = LanguageKeptTexts()) language = texts->CurrentLocalization();
                  // A set, as the checks ask whether a caption is shown at all and not where or
                  // how often.
                  for (platform::ui::Text* text : Object::FindObjectsOfType<platform::ui::Text>()) shown.insert(text->text());
                  Stop();
              }),
              apps::game::kExitOk);
    EXPECT_EQ(language, core::ELanguage::RU);
    // Joined for the failure messages only, to show what the menu did say.
    std::string all;
    for (const std::string& text : shown) all += "\"" + text + "\" ";
    // The play button's level caption and the home tab's title.
    std::string level = Russian("ui.mainmenu.level");
    // Fills in the level number as the game would: a text such as "Level {0}" becomes "Level 1".
    // The key's text must contain {0}, or replace() throws on the failed find.
    level.replace(level.find("{0}"), 3, "1");
    EXPECT_TRUE(shown.contains(level)) << all;
    EXPECT_TRUE(shown.contains(Russian("menu.button.home"))) << all;
}

}  // namespace
