#pragma once
// The menu window that describes one clan and offers what fits it: leaving
// the player's own clan, or joining an open clan / asking to join a closed
// one, whose members it lists behind the sliding loading bar.
//
// Protocol: a BaseWindow of the menu manager, shown with a WindowParams (the
// clan as the backend gave it; its team_role is the player's own role
// there). Initialize takes the first state record of each kind ("[ClanInfoWindow]
// No state settings" and nothing more without both), wires leave and join
// and lowers the OtherTeam loading bar. Each show clears the list, picks
// MyTeam for a role other than NONE, else OtherTeam, makes both buttons
// interactable, fills the panel (members spawned for OtherTeam, one every
// 0.1 s, sorted by medals, level, helps, buttons hidden) and, when the clan
// window shows, hides it and brings it back on tab 1 when this window
// begins to hide. The list is returned when the hide has finished.
//
// Join: refusals first (full by count or by list, already in a clan, level
// number below the clan's minimum) as a toast, the window left open. A
// player without a chosen name names himself first; the join goes ahead
// whatever the name window ends with. The join button stays disabled until
// the join or request settles, so one press sends one request. An open clan
// is joined ("ui.window.main_menu.teams.joined"), a closed one asked
// ("ui.window.main_menu.teams.requested"); a failure reads
// "ui.common.error.unknown"; each closes the window when it still shows the
// same opening. Leave: at once, no confirmation; the window closes either
// way. Names and descriptions are plain text.

#include "core/text/EnumInfo.h"
#include "online/backend/records/TeamDescription.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/menu/clans/rows/ClanListRows.h"
#include "ui/menu/clans/rows/LoadingBarSettings.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/windows/base/BaseWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace online {
class ClansManager;
class ProfileManager;
}  // namespace online
namespace platform::ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace ui {

class MenuWindowManager;
class UIButton2022;

class ClanInfoWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "ClanInfoWindow";

    // The one argument of its show: the clan to tell about.
    struct WindowParams {
        online::TeamDescription Description;
    };

    enum class WindowState : int { MyTeam = 0, OtherTeam = 1 };

    struct WindowStateSettings {
        WindowState State = WindowState::MyTeam;
        platform::engine::ObjectRef<platform::ui::RectTransform> Transform;
        platform::engine::ObjectRef<platform::ui::Image> TeamIcon;
        platform::engine::ObjectRef<platform::ui::Text> TeamName;
        platform::engine::ObjectRef<platform::ui::Text> TeamDescription;
        platform::engine::ObjectRef<platform::ui::Text> TeamMembersCount;
        platform::engine::ObjectRef<platform::ui::Text> TeamScore;
        platform::engine::ObjectRef<platform::ui::Text> TeamLevel;
        platform::engine::ObjectRef<platform::ui::Text> TeamType;
        platform::engine::ObjectRef<platform::ui::ScrollRect> TeamMemberScrollRect;
        platform::engine::ObjectRef<platform::ui::RectTransform> LoadingBar;
        platform::engine::ObjectRef<platform::ui::Text> LoadingBarValue;
        platform::engine::ObjectRef<UIButton2022> Button;

        bool IsValid() const;
    };
    static bool IsWindowStateSettingsValid(const std::vector<WindowStateSettings>* settings);

    // Used when no clans service is bound.
    static constexpr std::int32_t kDefaultMaxMemberCount = 50;

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, online::ClansManager* clansManager,
                   app::AsyncManager* asyncManager, online::ProfileManager* profileManager,
                   MainMenuListItem::Pool* pool);

    void Initialize() override;
    void Dispose() override;

    void SetWindowState(bool isMyTeam, const online::TeamDescription& team, bool spawnMembers);
    void OnJoinClick();
    // The join or request of the clan shown; settles when it has been answered.
    platform::promise::Promise<void> JoinTeam();
    void OnLeaveClick();
    void DespawnAllListElements();

    WindowState CurrentState() const { return _currentState; }
    std::vector<MainMenuListItem*> ListItems() const { return _listItems.Live(); }
    bool IsSpawning() const { return !_spawnRoutine.IsEmpty(); }
    const std::vector<WindowStateSettings>& StateSettings() const { return _windowStateSettings; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideBegin() override;
    void OnHideComplete() override;

private:
    platform::routines::Routine SpawnRoutine(platform::engine::Transform* parent,
                                             std::vector<online::UserDescription> members);
    void StopSpawning();
    void CloseIfSameShow(std::uint64_t show);
    void Toast(const char* key);
    std::int32_t MaxMemberCount() const;

    std::vector<WindowStateSettings> _windowStateSettings;

    MenuWindowManager* _menu = nullptr;
    online::ClansManager* _clansManager = nullptr;
    platform::engine::ObjectRef<app::AsyncManager> _asyncManager;
    online::ProfileManager* _profileManager = nullptr;
    MainMenuListItem::Pool* _pool = nullptr;

    WindowState _currentState = WindowState::MyTeam;
    const WindowStateSettings* _myTeamSettings = nullptr;
    const WindowStateSettings* _otherTeamSettings = nullptr;
    std::optional<WindowParams> _params;
    ClanListRows _listItems;
    platform::routines::RoutineHandle _spawnRoutine;
    LoadingBarSettings _loadingBar;
    platform::engine::Vector3 _loadingBarDefaultLocalPosition{};
    bool _isMainMenuVisibleOnShow = false;
    std::uint64_t _showSerial = 0;
    std::vector<platform::engine::CallbackToken> _clicks;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace ui

CORE_ENUM_MEMBERS(ui::ClanInfoWindow::WindowState, MyTeam, OtherTeam)
