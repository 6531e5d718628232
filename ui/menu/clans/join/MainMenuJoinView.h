#pragma once
// The clan window's clan list for a player without a clan: a page of clans
// that still have room, and a search page that finds clans by name. A row's
// press opens the clan info window for that clan.
//
// Protocol: the container injects (Construct: both loading bars lowered and
// hidden), initialises (the search-view and search buttons' clicks) and
// disposes it (the clicks removed, ClearState); destruction disposes it
// again (harmless). The clan window calls LoadTeams on its team tab,
// ToggleTeamsSearchContent to pick the page and ClearState after hiding.
// A list fills from the rows' pool on the shared runner, one row every
// 0.1 s with the page's bar sliding in and counting, then the bar slides
// out. Only the latest load, search or ClearState counts: an answer to an
// earlier request is dropped, and a list that arrives replaces the one
// still filling.

#include "online/backend/records/TeamDescription.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/menu/clans/rows/ClanListRows.h"
#include "ui/menu/clans/rows/LoadingBarSettings.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
class LocalizationSystem;
}  // namespace app
namespace core {
class LogSystem;
}
namespace online {
class ClansManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class InputField;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace ui {

class MenuWindowManager;
class UIButton2022;
class WindowManager;

class MainMenuJoinView : public platform::engine::Behaviour,
                         public platform::di::IInitializable,
                         public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "MainMenuJoinView";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using LoadingBarSettings = ui::LoadingBarSettings;
    static constexpr float kRowSeconds = 0.1f;

    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem, app::AsyncManager& asyncManager,
                   online::ClansManager& clansManager, WindowManager& windowManager,
                   MenuWindowManager& menuWindowManager, app::LocalizationSystem* localizationSystem,
                   MainMenuListItem::Pool& pool);

    void Initialize() override;
    void Dispose() override;

    void LoadTeams();
    void ToggleTeamsSearchContent(bool isSearch);
    void OnSearchTeams();
    void ClearState();
    void SpawnTeamsCommon(platform::ui::RectTransform* content, std::vector<online::TeamDescription> teams,
                          LoadingBarSettings* loadingBar);
    static void RefreshLayout(platform::ui::RectTransform* rect);

    bool IsSpawning() const { return !_spawnRoutine.IsEmpty(); }
    std::vector<MainMenuListItem*> ListItems() const { return _listItems.Live(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    platform::routines::Routine SpawnTeams(platform::engine::ObjectRef<platform::ui::RectTransform> content,
                                           std::vector<online::TeamDescription> teams, LoadingBarSettings* loadingBar);
    void StopSpawn();
    // Stops the fill and gives every row back to the pool.
    void ReturnItems();
    void OpenClanInfo(const online::TeamDescription& team);
    std::string LanguageCode() const;
    // Starts a request: the answers of every earlier one are dropped from now on.
    std::uint64_t NextRequest() { return ++_request; }

    platform::engine::ObjectRef<platform::engine::SceneObject> _teamsContent;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _teamsScroll;
    platform::engine::ObjectRef<UIButton2022> _searchViewButton;
    LoadingBarSettings _loadingBarTeams;
    platform::engine::ObjectRef<platform::engine::SceneObject> _searchContent;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _searchScroll;
    platform::engine::ObjectRef<platform::ui::InputField> _searchInput;
    platform::engine::ObjectRef<UIButton2022> _searchButton;
    LoadingBarSettings _loadingBarSearch;

    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    online::ClansManager* _clansManager = nullptr;
    WindowManager* _windowManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    app::LocalizationSystem* _localizationSystem = nullptr;
    MainMenuListItem::Pool* _pool = nullptr;

    ClanListRows _listItems;
    platform::routines::RoutineHandle _spawnRoutine;
    platform::engine::CallbackToken _searchViewClick;
    platform::engine::CallbackToken _searchClick;
    std::uint64_t _request = 0;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui
