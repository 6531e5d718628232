/*
 * Runs the developer window: a level field, autoplay controls, and lists of cheats and running
 * tests. Initialize connects the controls and registers the window's own cheats; Dispose undoes
 * both. Choosing a list tab starts a routine that copies the data into _shownCheats or _shownTests
 * and spawns pooled rows one by one. Those rows point into the copies, so rows must be despawned
 * before a copy is replaced. A click on a row goes back to the cheat registry or the test manager
 * by id.
 */
#include "devtools/devmode/DevMenuWindow.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/enums/BoosterType.h"
#include "core/enums/ELanguage.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/Exceptions.h"
#include "core/text/EnumInfo.h"
#include "devtools/bot/BotSystem.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/CheatOrder.h"
#include "devtools/devmode/CheatSystem.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/LeaderboardManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/PackManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/abtests/IABCTest.h"
#include "online/remote/abtests/IABTest.h"
#include "online/remote/abtests/IMultipleTest.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/NeighbourSignals.h"
#include "save/SaveSignals.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/controls/UICheckbox.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/AchievementWindow.h"
#include "ui/windows/tabs/WindowTabsController.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace devtools {

namespace {

constexpr std::array<std::string_view, 6> kDevMenuTestOrder{"boosters_rework", "new_c_d_n",      "balance",
                                                            "ad_test_economy", "sales_group",    "challenge_time"};

int DevMenuTestKey(const std::string& id) {
    for (std::size_t i = 0; i < kDevMenuTestOrder.size(); ++i) {
        if (id == kDevMenuTestOrder[i]) return static_cast<int>(i);
    }
    // Ranks behind the listed tests, whose ranks are 0 to 5. Unlisted tests share this rank, so
    // the stable sort leaves them in the order they came.
    return 1000;
}

// A whole decimal number, or nothing (empty, signs, other characters, overflow).
std::optional<long long> DevMenuReadNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser stops at the first character it can't read, so "12a" leaves a rest and gives no
    // value; a number too large for the type sets the error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Returns null when the scroll view or its content is missing; the row builders then spawn
// nothing.
platform::engine::SceneObject* DevMenuContentOf(const platform::engine::ObjectRef<platform::ui::ScrollRect>& scroll) {
    platform::ui::ScrollRect* view = scroll.Get();
    platform::ui::RectTransform* content = view != nullptr ? view->content() : nullptr;
    return content != nullptr ? &content->gameObject() : nullptr;
}

void DevMenuContentToTop(const platform::ui::ScrollRect* view) {
    if (view == nullptr || view->content() == nullptr) return;
    view->content()->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

// Turns a cheat's argument into the text shown in its row. any_cast matches the exact stored type
// without converting, so an unsigned 5 isn't taken as an int and shows as "?". A new argument type
// needs its own line here.
std::string CheatArgumentText(const std::any& value) {
    if (!value.has_value()) return {};
    if (const auto* v = std::any_cast<int>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<long long>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<float>(&value)) return core::ToText(*v);
    if (const auto* v = std::any_cast<double>(&value)) return core::ToText(*v);
    if (const auto* v = std::any_cast<bool>(&value)) return *v ? "True" : "False";
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    if (const auto* v = std::any_cast<const char*>(&value)) return *v != nullptr ? *v : "";
    if (const auto* v = std::any_cast<core::ELanguage>(&value)) return core::EnumToString(*v);
    if (const auto* v = std::any_cast<core::BoosterType>(&value)) return core::EnumToString(*v);
    if (const auto* v = std::any_cast<meta::CheatEnergyCount>(&value)) {
        // The names are picked by the enum's numeric value, so their order has to follow it. A
        // value outside the table is shown as a number.
        constexpr std::array<const char*, 5> kNames{"None", "Half", "Full", "Infinity3m", "Infinity30m"};
        const auto index = static_cast<std::size_t>(*v);
        return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(*v));
    }
    return "?";
}

void DevMenuWindow::Construct(ui::MenuWindowManager& menuWindowManager, app::AsyncManager* asyncManager,
                              CheatSystem* cheatSystem, online::ABTestManager* abTestManager,
                              online::INetworkTimeManager* networkTimeManager, meta::EnergyManager* energyManager,
                              online::INetworkManager* networkManager, online::IFreeSpaceManager* freeSpaceManager,
                              online::PackManager* packManager, online::IPackCollector* packCollector,
                              app::GameManager* gameManager, BotSystem* botSystem,
                              online::LeaderboardManager* leaderboardManager, online::BackendManager* backendManager,
                              platform::di::Lazy<DevMenuListItem::Pool> listItemPool,
                              app::LocalizationSystem* localization) {
    // The services arrive as pointers that may be null, and the methods below check them before
    // use. Only the menu window manager is required, as a reference.
    _menu = &menuWindowManager;
    _asyncManager = asyncManager;
    _cheatSystem = cheatSystem;
    _abTestManager = abTestManager;
    _networkTimeManager = networkTimeManager;
    _energyManager = energyManager;
    _networkManager = networkManager;
    _freeSpaceManager = freeSpaceManager;
    _packManager = packManager;
    _packCollector = packCollector;
    _gameManager = gameManager;
    _botSystem = botSystem;
    _leaderboardManager = leaderboardManager;
    _backendManager = backendManager;
    _listItemPool = std::move(listItemPool);
    _localization = localization;
    menuWindowManager.RegisterWindow(*this);
    // The tab strip is mandatory, while the other controls are looked up with a null check and may
    // be absent.
    if (_windowTabsController.Get() == nullptr) {
        throw core::InvalidOperationException("[MainMenuWindow] WindowTabController missing!");
    }
}

void DevMenuWindow::Initialize() {
    BaseWindow::Initialize();
    _listeners.clear();
    // The strip is the window's own: it shows its default tab (the level) before the first click.
    if (auto* tabs = _windowTabsController.Get()) {
        tabs->Initialize();
        // Connected after the strip's own Initialize, so the tab selected there doesn't reach
        // OnTabClick.
        _listeners.push_back(tabs->onTabClick().Add([this] { OnTabClick(); }));
    }
    auto connect = [this](const platform::engine::ObjectRef<ui::UIButton2022>& ref, void (DevMenuWindow::*onClick)()) {
        if (auto* button = ref.Get()) _listeners.push_back(button->onClick().Add([this, onClick] { (this->*onClick)(); }));
    };
    connect(_prevLevelButton, &DevMenuWindow::OnPrevLevelClick);
    connect(_nextLevelButton, &DevMenuWindow::OnNextLevelClick);
    if (auto* field = _levelInputField.Get()) {
        // The returned id is kept because Dispose needs it to remove the validator, which captures
        // this window.
        _levelValidator = field->AddValidator(
            [this](const std::string& text, int, char32_t added) { return ValidateLevelChar(text, added); });
        _listeners.push_back(field->onDeselect().Add([this] { OnLevelFieldLeft(); }));
    }
    if (auto* loop = _loopCheckbox.Get()) _listeners.push_back(loop->onClick().Add([this] { OnLoopClick(); }));
    if (auto* restart = _restartCheckbox.Get()) _listeners.push_back(restart->onClick().Add([this] { OnRestartClick(); }));
    connect(_autoplayButton, &DevMenuWindow::OnAutoplayClick);
    RegisterCheats();
}

void DevMenuWindow::Dispose() {
    BaseWindow::Dispose();
    _listeners.clear();
    // An id of 0 means that no validator was added.
    if (auto* field = _levelInputField.Get(); field != nullptr && _levelValidator != 0) field->RemoveValidator(_levelValidator);
    _levelValidator = 0;
    // The list routine works on this window's members, so it is stopped before the window goes.
    if (_asyncManager != nullptr && !_spawnRoutine.IsEmpty()) _asyncManager->StopRoutine(_spawnRoutine);
    _spawnRoutine = {};
    UnregisterCheats();
}

void DevMenuWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Profiles count levels from 0 and the field counts from 1: a stored 0 shows as "1". Without
    // an active profile the field also shows "1".
    SetLevelText(std::to_string(profile != nullptr ? profile->GetCurrentLevel() + 1 : 1));
    if (_botSystem != nullptr) {
        // The checkboxes are set from the bot's current modes each time the window opens, so they
        // also reflect changes made elsewhere.
        if (auto* loop = _loopCheckbox.Get()) loop->SetIsChecked(_botSystem->IsOneLevelMode());
        if (auto* restart = _restartCheckbox.Get()) restart->SetIsChecked(_botSystem->IsAutoRestart());
    }
}

void DevMenuWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // Stopped before the rows are despawned, otherwise the routine could go on adding rows to the
    // hidden window.
    if (_asyncManager != nullptr && !_spawnRoutine.IsEmpty()) _asyncManager->StopRoutine(_spawnRoutine);
    _spawnRoutine = {};
    if (auto* tabs = _windowTabsController.Get()) tabs->SetDefaultTab();
    DespawnAllListElements();
}

bool DevMenuWindow::IsBuildingList() const {
    return _asyncManager != nullptr && !_spawnRoutine.IsEmpty() && _asyncManager->IsRunning(_spawnRoutine);
}

// ---- tabs and lists ----

void DevMenuWindow::OnTabClick() {
    // The old rows go first, since they hold pointers into the copies that the next list replaces.
    // Tab 1 builds the cheats and tab 2 the tests; other tabs have no list.
    DespawnAllListElements();
    auto* tabs = _windowTabsController.Get();
    const int index = tabs != nullptr ? tabs->CurrentTabIndex() : 0;
    if (index == 1) {
        StartList(BuildCheatList(DevMenuContentOf(_cheatsScroll)));
        DevMenuContentToTop(_cheatsScroll.Get());
    } else if (index == 2) {
        StartList(BuildTestList(DevMenuContentOf(_testsScroll)));
        DevMenuContentToTop(_testsScroll.Get());
    }
}

void DevMenuWindow::DespawnAllListElements() {
    // The rows go back to the pool, not to deletion. An empty list never touches the lazily
    // resolved pool.
    for (DevMenuListItem* item : _listItems) _listItemPool->Despawn(item);
    _listItems.clear();
}

// Replaces a list that is still being built: its routine is stopped and the rows it had already
// spawned are despawned, so two lists never mix. Without an async manager no list is built.
void DevMenuWindow::StartList(platform::routines::Routine routine) {
    if (_asyncManager != nullptr && !_spawnRoutine.IsEmpty()) {
        _asyncManager->StopRoutine(_spawnRoutine);
        DespawnAllListElements();
    }
    _spawnRoutine = {};
    if (_asyncManager != nullptr) _spawnRoutine = _asyncManager->StartRoutine(std::move(routine));
}

platform::routines::Routine DevMenuWindow::BuildCheatList(platform::engine::SceneObject* content) {
    // A copy kept in a member, because the rows outlive this routine and point into it. Cheats
    // registered or removed meanwhile don't disturb the rows shown.
    _shownCheats = _cheatSystem != nullptr ? _cheatSystem->GetCheats() : std::vector<Cheat>{};
    std::vector<const Cheat*> order;
    order.reserve(_shownCheats.size());
    for (const Cheat& cheat : _shownCheats) order.push_back(&cheat);
    // Sorts pointers only; _shownCheats itself keeps its order and its addresses.
    SortCheatsForMenu(order);
    for (const Cheat* cheat : order) {
        SpawnCheatRow(*cheat, content);
        // Spreads the spawning over time, one row per delay, so a long list doesn't cost a single
        // long frame.
        co_await platform::routines::WaitForSeconds(kRowDelay);
    }
    // Even an empty list waits once here, so the handle is cleared only after StartList has stored
    // it.
    co_await platform::routines::NextFrame{};
    _spawnRoutine = {};
}

void DevMenuWindow::SpawnCheatRow(const Cheat& cheat, platform::engine::SceneObject* content) {
    if (content == nullptr) return;
    DevMenuListItem::ButtonParams params;
    params.UnderTransform = content;
    // A switch cheat needs at least one argument: without options its parameters are invalid and
    // the row throws when spawned.
    if (cheat.Switchable) {
        auto state = std::make_shared<DevMenuListItem::SwitchStateParams>();
        state->LabelTextLocKey = cheat.LocalKitId;
        // One text per argument in the same order, so the index of the option shown is also the
        // index of the argument to pass.
        for (const std::any& choice : cheat.Arguments) state->OptionsText.push_back(CheatArgumentText(choice));
        if (cheat.Id == "language_switch" && _localization != nullptr) {
            const core::ELanguage current = _localization->CurrentLocalization();
            for (std::size_t i = 0; i < cheat.Arguments.size(); ++i) {
                const auto* language = std::any_cast<core::ELanguage>(&cheat.Arguments[i]);
                // The language row opens on the language in use: if that is the third argument,
                // the index becomes 2. Other switches start at 0.
                if (language != nullptr && *language == current) state->OptionIndex = static_cast<int>(i);
            }
        }
        params.ItemType = DevMenuListItem::ItemType::Switch;
        params.StateParams = std::move(state);
    } else {
        auto state = std::make_shared<DevMenuListItem::SelectStateParams>();
        state->LabelTextLocKey = cheat.LocalKitId;
        params.ItemType = DevMenuListItem::ItemType::Select;
        params.StateParams = std::move(state);
    }
    const std::vector<std::any>* choices = &cheat.Arguments;
    // The captured reference and pointer lead into _shownCheats, which has to stay unchanged while
    // the row is shown.
    DevMenuListItem::PerformAction action = [this, &cheat, choices](int index) {
        if (_cheatSystem == nullptr) return false;
        // A plain button sends index 0; if its cheat has no arguments, the action gets an empty
        // value.
        const std::any param = index >= 0 && static_cast<std::size_t>(index) < choices->size()
                                   ? (*choices)[static_cast<std::size_t>(index)]
                                   : std::any();
        // Looks the cheat up in the registry again, so one removed since the list was built
        // answers false and the row shows the error toast. The menu runs only a cheat's first
        // action.
        return _cheatSystem->TryCheatAction(cheat.Id, 0, param);
    };
    _listItems.push_back(_listItemPool->Spawn(std::move(action), std::move(params), choices));
}

platform::routines::Routine DevMenuWindow::BuildTestList(platform::engine::SceneObject* content) {
    _shownTests.clear();
    // Appends one kind of test and sorts only the part it added. If two rows exist already,
    // sorting starts at index 2, so the kinds stay in the order 0, 1, 2.
    auto addGroup = [this](int kind, const auto& tests) {
        const std::size_t first = _shownTests.size();
        for (const auto& test : tests) {
            TestRow row;
            row.Kind = kind;
            row.Id = test->GetId();
            for (std::string& argument : test->Arguments()) row.Choices.emplace_back(std::move(argument));
            row.Selected = test->SelectedArgumentIndex();
            _shownTests.push_back(std::move(row));
        }
        std::stable_sort(_shownTests.begin() + static_cast<std::ptrdiff_t>(first), _shownTests.end(),
                         [](const TestRow& a, const TestRow& b) { return DevMenuTestKey(a.Id) < DevMenuTestKey(b.Id); });
    };
    if (_abTestManager != nullptr) {
        addGroup(0, _abTestManager->GetRunningTests());
        addGroup(1, _abTestManager->GetRunningABCTests());
        addGroup(2, _abTestManager->GetRunningMultipleTests());
    }
    // Rows are spawned only after _shownTests is complete: they keep references to its elements,
    // and a growing vector could move them.
    for (const TestRow& test : _shownTests) {
        CreateAbButton(test.Kind, test, content);
        co_await platform::routines::WaitForSeconds(kRowDelay);
    }
    co_await platform::routines::NextFrame{};
    _spawnRoutine = {};
}

void DevMenuWindow::CreateAbButton(int kind, const TestRow& test, platform::engine::SceneObject* content) {
    if (content == nullptr) return;
    auto state = std::make_shared<DevMenuListItem::SwitchStateParams>();
    state->LabelTextLocKey = std::string(kTestLabelPrefix) + test.Id;
    for (const std::any& choice : test.Choices) state->OptionsText.push_back(CheatArgumentText(choice));
    // The row opens on the test's selected argument. The index has to lie within the options, or
    // the row refuses its parameters and throws.
    state->OptionIndex = test.Selected;
    DevMenuListItem::ButtonParams params{content, DevMenuListItem::ItemType::Switch, std::move(state)};
    DevMenuListItem::PerformAction action = [this, &test](int index) {
        if (_abTestManager == nullptr || test.Id.empty()) return false;
        // The kind decides which toggle is called. The toggles' own results aren't looked at: a
        // known kind reports success.
        switch (test.Kind) {
            case 2: _abTestManager->ToggleMultipleTest(test.Id, index); return true;
            case 1: _abTestManager->ToggleABCTest(test.Id, index); return true;
            // A two-way test takes a bool: the first option, index 0, means true and any other
            // index false.
            case 0: _abTestManager->ToggleTest(test.Id, index == 0); return true;
            default: return false;
        }
    };
    _listItems.push_back(_listItemPool->Spawn(std::move(action), std::move(params), &test.Choices));
}

// ---- the level tab ----

int DevMenuWindow::MaxLevel() const { return _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0; }

std::string DevMenuWindow::LevelText() const {
    const auto* field = _levelInputField.Get();
    return field != nullptr ? field->text() : std::string();
}

void DevMenuWindow::SetLevelText(const std::string& text) {
    if (auto* field = _levelInputField.Get()) field->SetText(text);
}

// Checks each typed character and returns it when accepted or 0 when not. In some cases it also
// replaces the whole text, so the field goes to the nearest allowed level instead of just ignoring
// the key.
char32_t DevMenuWindow::ValidateLevelChar(const std::string& text, char32_t added) {
    if (added < U'0' || added > U'9') {
        ShowToast("ui.common.error.locked_char");
        return 0;
    }
    // Levels start at 1, so a leading zero turns an empty field into "1".
    if (added == U'0' && text.empty()) {
        SetLevelText("1");
        return 0;
    }
    // Tries the number with the new digit at its end. With a maximum of 120, typing 5 after "12"
    // would give 125, so the field is set to "120". The cast to char is lossless because only
    // digits get this far.
    const auto value = DevMenuReadNumber(text + static_cast<char>(added));
    if (!value || *value > MaxLevel()) {
        SetLevelText(std::to_string(MaxLevel()));
        return 0;
    }
    return added;
}

// Commits the text as the current level. Text without a number from 1 to the maximum gives a toast
// and leaves the profile as it was.
void DevMenuWindow::OnLevelFieldLeft() {
    const auto value = DevMenuReadNumber(LevelText());
    if (!value || *value < 1 || *value > MaxLevel()) {
        ShowToast("ui.common.error.locked_char");
        return;
    }
    // Back to counting from 0: "10" in the field is stored as 9.
    const int level = static_cast<int>(*value) - 1;
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        profile->SetCurrentLevel(level);
    }
    // Sent even without an active profile, and after the profile is written, so a listener that
    // reads it finds the new level.
    if (_signalBus != nullptr) _signalBus->TryFire(level::LevelSettingsUpdatedSignal{level});
}

void DevMenuWindow::OnPrevLevelClick() {
    const auto value = DevMenuReadNumber(LevelText());
    if (!value) return;
    // Wraps to the last level: with a maximum of 50, 1 goes to 50 and 10 goes to 9.
    SetLevelText(std::to_string(*value == 1 || *value - 1 < 0 ? MaxLevel() : *value - 1));
    // Setting the text only changes what is shown, so the arrow commits it the same way as leaving
    // the field does.
    OnLevelFieldLeft();
}

void DevMenuWindow::OnNextLevelClick() {
    const auto value = DevMenuReadNumber(LevelText());
    if (!value) return;
    // Wraps to the first level: with a maximum of 50, 50 goes to 1 and 49 goes to 50.
    SetLevelText(std::to_string(*value + 1 > MaxLevel() ? 1 : *value + 1));
    OnLevelFieldLeft();
}

// ---- autoplay ----

void DevMenuWindow::OnLoopClick() {
    const auto* loop = _loopCheckbox.Get();
    if (_signalBus == nullptr || loop == nullptr) return;
    // The window doesn't change the bot itself: it sends the checkbox's state as the command's
    // single bool argument.
    _signalBus->TryFire(DevModeCommandSignal{DevModeCommandSignal::ECommand::AutoplayLoopLevel, {std::any(loop->IsChecked())}});
}

void DevMenuWindow::OnRestartClick() {
    const auto* restart = _restartCheckbox.Get();
    if (_signalBus == nullptr || restart == nullptr) return;
    _signalBus->TryFire(DevModeCommandSignal{DevModeCommandSignal::ECommand::AutoplayRestart, {std::any(restart->IsChecked())}});
}

void DevMenuWindow::OnAutoplayClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(DevModeCommandSignal{DevModeCommandSignal::ECommand::Autoplay, {}});
}

// ---- the window's own cheats ----

void DevMenuWindow::RegisterCheats() {
    if (_cheatSystem == nullptr) return;
    // Makes a repeated call start afresh, so _registeredCheats doesn't collect the same ids twice.
    UnregisterCheats();
    auto add = [this](std::string id, std::string labelKey, std::function<void(const std::any&)> action,
                      std::vector<std::any> arguments = {}, bool switchable = false) {
        Cheat cheat;
        cheat.Switchable = switchable;
        cheat.Arguments = std::move(arguments);
        cheat.Actions.push_back(std::move(action));
        // Copied here because the id itself is moved into _registeredCheats two lines further
        // down.
        cheat.Id = id;
        cheat.LocalKitId = std::string(kCheatLabelPrefix) + labelKey;
        _registeredCheats.push_back(std::move(id));
        _cheatSystem->RegisterCheat(std::move(cheat));
    };
    // Makes an action that ignores its argument and fires the given command without parameters.
    auto command = [this](DevModeCommandSignal::ECommand value) {
        return [this, value](const std::any&) {
            if (_signalBus != nullptr) _signalBus->TryFire(DevModeCommandSignal{value, {}});
        };
    };
    add("reset_progress", "progress.reset", [this](const std::any&) { ResetProgress(); });
    add("restore_chests", "chests.restore", command(DevModeCommandSignal::ECommand::RestoreChests));
    add("level_pack_load_all", "level_pack.load_all", [this](const std::any&) { LoadAllPacks(); });
    add("level_pack_reset_all", "level_pack.reset_all", [this](const std::any&) {
        if (_packCollector != nullptr) _packCollector->RemoveAllPack();
        if (_saveManager != nullptr) _saveManager->Save(false);
    });
    add("notifications_reschedule", "notifications.reschedule",
        command(DevModeCommandSignal::ECommand::RescheduleNotifications));
    // The exception is caught in CheatSystem::TryCheatAction, so from the menu this ends in two
    // error lines in the log and an error toast.
    add("crash", "crash", [](const std::any&) { throw std::runtime_error("Test exception from dev menu."); });
    std::vector<std::any> hours;
    // Stored as int, the exact type the action's any_cast asks for; another number type would be
    // refused there. The choices reach from 0 to 192 hours, which is eight days.
    for (int value : {0, 1, 2, 4, 8, 12, 16, 24, 32, 48, 72, 96, 144, 192}) hours.emplace_back(value);
    add("time_offset", "time_offset",
        [this](const std::any& value) {
            const int* offset = std::any_cast<int>(&value);
            save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
            // Throwing is how an action reports failure: the registry turns it into false and the
            // row shows the error toast.
            if (offset == nullptr || profile == nullptr) throw std::invalid_argument("no hours or no active profile");
            profile->SetDevTimeOffset(*offset);
            core::LogSystem::Trace("[DevMenu] Time offset set to + " + std::to_string(*offset));
        },
        std::move(hours), true);
    add("add_medals", "add_medals", [this](const std::any&) {
        constexpr int kMedals = 5;
        if (_leaderboardManager != nullptr) _leaderboardManager->AddMedal(kMedals);
        if (_backendManager != nullptr) _backendManager->LeaderBoardPlayerPushScore();
        core::LogSystem::Trace("[DevMenu] Add medals: " + std::to_string(kMedals));
    });
    add("achievement_window", "achievement_window", [this](const std::any&) {
        if (_menu != nullptr) _menu->Show<ui::AchievementWindow>();
    });
    add("button_bounds", "button_bounds", command(DevModeCommandSignal::ECommand::ShowButtonBounds));
}

void DevMenuWindow::UnregisterCheats() {
    if (_cheatSystem != nullptr) {
        // Removes only the ids this window added; cheats of other owners stay registered.
        for (const std::string& id : _registeredCheats) _cheatSystem->UnregisterCheat(id);
    }
    _registeredCheats.clear();
}

void DevMenuWindow::ResetProgress() {
    // Thrown rather than returned, so that the menu reports an error instead of success.
    if (_saveManager == nullptr) throw std::invalid_argument("no save manager");
    // The new profile exists and is active before the old one goes, so a
    // failure in between never leaves the player without a profile.
    const save::SaveStorageReference* old = _saveManager->GetActiveStorageReference();
    // The name is copied, so nothing below depends on the reference still being valid once
    // storages are created and removed.
    const std::string oldFile = old != nullptr ? old->FileName : std::string();
    const std::string newFile = _saveManager->CreateStorage("player").FileName;
    _saveManager->SetActiveStorage(newFile);
    // Skipped when there was no old profile, or when the new one has the same file name, since
    // that would remove the profile just made active.
    if (!oldFile.empty() && oldFile != newFile) _saveManager->RemoveStorage(oldFile);
    save::ISaveStorage* profile = _saveManager->GetActiveStorage();
    if (profile == nullptr) throw std::runtime_error("the new profile is not active");
    // Without a time manager the starting times are 0.
    const double now = _networkTimeManager != nullptr ? _networkTimeManager->GetTotalSeconds() : 0.0;
    profile->SetCurrentLevel(0);
    profile->SetStarCount(0);
    profile->InitializeLastPlayingTime(now);
    profile->InitializeLastGameState(save::GameState::Empty);
    meta::EnergyManager::GameSettings lives;
    // The player starts with full energy; without an energy manager the settings' default count is
    // kept.
    lives.CurrentCount = _energyManager != nullptr ? _energyManager->GetMaximumEnergy() : lives.CurrentCount;
    lives.LastRestoreTime = now;
    profile->InitializeEnergyManagerSettings<meta::EnergyManager::GameSettings>(lives);
    // Fired once the new profile is filled in, so listeners that read it see the reset values.
    if (_signalBus != nullptr) {
        _signalBus->TryFire(level::LevelSettingsUpdatedSignal{0});
        _signalBus->TryFire(save::StarsUpdatedSignal{0});
        _signalBus->TryFire(save::ResetProgressSignal{});
    }
    _saveManager->Save(false);
}

// Checks the network, then free space, and shows a dialog at the first one that fails. A missing
// manager skips its check instead of blocking the load.
void DevMenuWindow::LoadAllPacks() {
    ui::WindowManager* toasts = _windowManager;
    if (_networkManager != nullptr && !_networkManager->IsNetworkAviability()) {
        if (toasts != nullptr) ui::ShowOkDialog(*toasts, "ui.common.error", "ui.common.error.network");
        return;
    }
    if (_freeSpaceManager != nullptr && !_freeSpaceManager->IsAviabilityFreeSpace()) {
        if (toasts != nullptr) ui::ShowOkDialog(*toasts, "ui.common.error", "ui.common.error.no_free_space");
        return;
    }
    // With everything already loaded there is nothing to do, and no window opens.
    if (_packCollector == nullptr || _packCollector->IsLoadedAllLevelPacks()) return;
    // A load already in progress isn't started again, but the loading window still opens for it.
    if (!_packCollector->IsLoadingAllLevelPacks()) _packCollector->LoadAllLevelPacks();
    if (_menu != nullptr) _menu->Show<ui::LoadingPackWindow>();
}

void DevMenuWindow::ShowToast(const char* key) const {
    if (_windowManager != nullptr) _windowManager->Show<ui::FastMessageWindow>({std::string(key)});
}

void DevMenuWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    // The base window's fields come first, then this window's controls, each under its name.
    BaseWindow::DescribeFields(fields);
    fields.Field("_windowTabsController", _windowTabsController);
    fields.Field("_prevLevelButton", _prevLevelButton);
    fields.Field("_nextLevelButton", _nextLevelButton);
    fields.Field("_levelInputField", _levelInputField);
    fields.Field("_loopCheckbox", _loopCheckbox);
    fields.Field("_restartCheckbox", _restartCheckbox);
    fields.Field("_autoplayButton", _autoplayButton);
    fields.Field("_cheatsScroll", _cheatsScroll);
    fields.Field("_testsScroll", _testsScroll);
}

}  // namespace devtools
