#pragma once
// The developer menu of the menu scene (menu window manager; developer
// builds only). Three tabs: the level to play with the autoplay bot's
// controls (0), every registered cheat (1) and every running A/B test with a
// switch over its options (2). Opening the cheat or test tab rebuilds that
// list from scratch, one pooled row per 0.1 s of game time, on AsyncManager;
// at most one list is being built (starting another stops the first and
// empties the list); closing the window resets the tabs and returns every
// row to the pool. The window registers its own cheats at each Initialize
// and removes them when disposed, so the registry never calls a dead window.

#include "devtools/ICheatSystem.h"
#include "devtools/devmode/DevMenuListItem.h"
#include "platform/di/Lazy.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/windows/base/BaseWindow.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
class GameManager;
class LocalizationSystem;
}  // namespace app
namespace meta {
class EnergyManager;
}
namespace online {
class ABTestManager;
class BackendManager;
class INetworkManager;
class INetworkTimeManager;
class IFreeSpaceManager;
class IPackCollector;
class LeaderboardManager;
class PackManager;
}  // namespace online
namespace platform::ui {
class InputField;
class ScrollRect;
}  // namespace platform::ui
namespace ui {
class UICheckbox;
class WindowTabsController;
}  // namespace ui

namespace devtools {

class BotSystem;
class CheatSystem;

class DevMenuWindow : public ui::BaseWindow {
public:
    static constexpr std::string_view ClassName = "DevMenuWindow";
    static constexpr float kRowDelay = 0.1f;
    static constexpr const char* kCheatLabelPrefix = "ui.windows.dev_menu.cheat.";
    static constexpr const char* kTestLabelPrefix = "ui.windows.dev_menu.test.";

    using InjectBase = ui::BaseWindow;
    void Construct(ui::MenuWindowManager& menuWindowManager, app::AsyncManager* asyncManager, CheatSystem* cheatSystem,
                   online::ABTestManager* abTestManager, online::INetworkTimeManager* networkTimeManager,
                   meta::EnergyManager* energyManager, online::INetworkManager* networkManager,
                   online::IFreeSpaceManager* freeSpaceManager, online::PackManager* packManager,
                   online::IPackCollector* packCollector, app::GameManager* gameManager, BotSystem* botSystem,
                   online::LeaderboardManager* leaderboardManager, online::BackendManager* backendManager,
                   platform::di::Lazy<DevMenuListItem::Pool> listItemPool, app::LocalizationSystem* localization);

    void Initialize() override;
    void Dispose() override;

    void OnTabClick();
    void OnPrevLevelClick();
    void OnNextLevelClick();
    void OnLevelFieldLeft();
    char32_t ValidateLevelChar(const std::string& text, char32_t added);
    void OnLoopClick();
    void OnRestartClick();
    void OnAutoplayClick();

    const std::vector<DevMenuListItem*>& ListItems() const { return _listItems; }
    bool IsBuildingList() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;

private:
    struct TestRow {
        int Kind = 0;
        std::string Id;
        std::vector<std::any> Choices;
        int Selected = 0;
    };

    void DespawnAllListElements();
    void StartList(platform::routines::Routine routine);
    platform::routines::Routine BuildCheatList(platform::engine::SceneObject* content);
    platform::routines::Routine BuildTestList(platform::engine::SceneObject* content);
    void SpawnCheatRow(const Cheat& cheat, platform::engine::SceneObject* content);
    void CreateAbButton(int kind, const TestRow& test, platform::engine::SceneObject* content);
    void RegisterCheats();
    void UnregisterCheats();
    void ResetProgress();
    void LoadAllPacks();
    int MaxLevel() const;
    void SetLevelText(const std::string& text);
    std::string LevelText() const;
    void ShowToast(const char* key) const;

    // Designer fields.
    platform::engine::ObjectRef<ui::WindowTabsController> _windowTabsController;
    platform::engine::ObjectRef<ui::UIButton2022> _prevLevelButton;
    platform::engine::ObjectRef<ui::UIButton2022> _nextLevelButton;
    platform::engine::ObjectRef<platform::ui::InputField> _levelInputField;
    platform::engine::ObjectRef<ui::UICheckbox> _loopCheckbox;
    platform::engine::ObjectRef<ui::UICheckbox> _restartCheckbox;
    platform::engine::ObjectRef<ui::UIButton2022> _autoplayButton;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _cheatsScroll;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _testsScroll;

    ui::MenuWindowManager* _menu = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    CheatSystem* _cheatSystem = nullptr;
    online::ABTestManager* _abTestManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    meta::EnergyManager* _energyManager = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    online::IFreeSpaceManager* _freeSpaceManager = nullptr;
    online::PackManager* _packManager = nullptr;
    online::IPackCollector* _packCollector = nullptr;
    app::GameManager* _gameManager = nullptr;
    BotSystem* _botSystem = nullptr;
    online::LeaderboardManager* _leaderboardManager = nullptr;
    online::BackendManager* _backendManager = nullptr;
    app::LocalizationSystem* _localization = nullptr;
    platform::routines::RoutineHandle _spawnRoutine;
    // Lazy: the pool keeps its rows under the window's object, so it is made after the window.
    platform::di::Lazy<DevMenuListItem::Pool> _listItemPool;
    std::vector<DevMenuListItem*> _listItems;

    // The lists' data, kept while their rows show them.
    std::vector<Cheat> _shownCheats;
    std::vector<TestRow> _shownTests;
    std::vector<std::string> _registeredCheats;
    std::vector<platform::engine::CallbackToken> _listeners;
    int _levelValidator = 0;
};

// The text form of a cheat's choice: numbers in decimal, enumeration values
// by member name, texts as they are.
std::string CheatArgumentText(const std::any& value);

}  // namespace devtools
