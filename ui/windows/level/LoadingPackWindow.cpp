/*
 * Follows a level-pack download on screen and reports it to analytics. While the window shows,
 * Update polls the download manager each step for progress and begins the hide when no download is
 * left; failures and finished or abandoned packs arrive as bus signals instead. OnShowBegin stores
 * the target level and the pack kind, which the later steps and reports read. The _hiding flag
 * joins the two paths: once a hide has begun, neither polling nor an error signal starts another.
 * Construct must come first, because the download manager is used without a null check.
 */
#include "ui/windows/level/LoadingPackWindow.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/ILevelPackDownloads.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <cstdio>

namespace ui {

namespace {

// Rounds to one digit after the point, so 12.34 gives "12.3" and 0 gives "0.0".
std::string OneDecimal(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

// A source other than Network is reported as "Local".
const char* SourceName(online::EPackSource source) {
    return source == online::EPackSource::Network ? "Network" : "Local";
}

// Looks the key up with find, which leaves the map unchanged, and gives an empty string when the
// key is absent.
std::string Entry(const std::map<std::string, std::string>& info, const char* key) {
    const auto found = info.find(key);
    return found != info.end() ? found->second : std::string();
}

}  // namespace

// Keeps a plain pointer to the download manager, so that object must outlive the window's use of
// it.
void LoadingPackWindow::Construct(MenuWindowManager& menuWindowManager, ILevelPackDownloads& packManager) {
    _packManager = &packManager;
    menuWindowManager.RegisterWindow(*this);
}

// Connects the button and the bus. A signal is subscribed to only if the bus has it declared, so
// the window also works in a scene that lacks some of them. The tokens are kept in members because
// Dispose ends the listening through them.
void LoadingPackWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* ok = _okButton.Get()) _okClick = ok->onClick().Add([this] { OnOkClick(); });
    if (_signalBus == nullptr) return;
    platform::signals::SignalBus& bus = *_signalBus;
    // Heard for the window's whole life, also while it is hidden.
    if (bus.IsDeclared<online::NetworkErrorSignal>()) {
        _packSignals.push_back(bus.Subscribe<online::NetworkErrorSignal>([this](const auto&) { OnNetworkError(); }));
    }
    if (bus.IsDeclared<online::SpaceErrorSignal>()) {
        _packSignals.push_back(bus.Subscribe<online::SpaceErrorSignal>([this](const auto&) { OnSpaceError(); }));
    }
    if (bus.IsDeclared<online::LoadedLevelPackSignal>()) {
        _packSignals.push_back(bus.Subscribe<online::LoadedLevelPackSignal>(
            [this](const online::LoadedLevelPackSignal& signal) { OnLoadedLevelPack(signal); }));
    }
    if (bus.IsDeclared<online::QuitLoadingLevelPackSignal>()) {
        _packSignals.push_back(bus.Subscribe<online::QuitLoadingLevelPackSignal>(
            [this](const online::QuitLoadingLevelPackSignal& signal) { OnQuitLevelPack(signal); }));
    }
}

// The callbacks capture this, so their tokens are released here and not left to outlive the
// window's work.
void LoadingPackWindow::Dispose() {
    BaseWindow::Dispose();
    _okClick.Reset();
    _packSignals.clear();
}

void LoadingPackWindow::OnOkClick() { HideThroughMenu(); }

// Goes through the menu manager when there is a current one, so that it handles the hide;
// otherwise the window hides itself.
void LoadingPackWindow::HideThroughMenu() {
    if (MenuWindowManager* menu = CurrentMenuWindowManager()) {
        menu->Hide(*this);
    } else {
        Hide();
    }
}

std::string LoadingPackWindow::PackTypeName() const {
    switch (_ePackType) {
        case online::EPackType::Simple: return "Simple";
        case online::EPackType::Strike5: return "Strike5";
        case online::EPackType::Halloween: return "Halloween";
    }
    // Reached by a value without a case above, which is then logged as its number.
    return std::to_string(static_cast<int>(_ePackType));
}

// Order matters here: the arguments are cast before the Start signal is fired, so a bad cast
// throws with no listener told and no field changed. The first argument must hold exactly an int,
// since any_cast does not convert from other number types.
void LoadingPackWindow::OnShowBegin(const std::vector<std::any>& args) {
    // Read first: a show with arguments of the wrong kind opens nothing.
    int targetLevel = -1;
    LevelPackType packType = LevelPackType::Other;
    if (!args.empty()) {
        targetLevel = std::any_cast<int>(args[0]);
        if (args.size() > 1) packType = std::any_cast<LevelPackType>(args[1]);
    }
    if (_signalBus != nullptr) _signalBus->TryFire(LoadingPackSignal{LevelPackState::Start});
    BaseWindow::OnShowBegin(args);
    // The same window object is shown again and again, so the flag left by the previous hide has
    // to be cleared or Update would do nothing.
    _hiding = false;
    _targetLevel = targetLevel;
    _levelPackType = packType;
    const auto info = _packManager->GetLastLoadInfo();
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->DownloadWindowOpened(_levelPackType, Entry(info, "url"));
    // Only EventsLevels maps to Strike5; line, challenge and other packs are looked up as Simple.
    // Update uses this kind to ask whether the target level's pack is present.
    _ePackType = _levelPackType == LevelPackType::EventsLevels ? online::EPackType::Strike5 : online::EPackType::Simple;
    if (_logSystem != nullptr) {
        _logSystem->LogTrace("[LEVELPACK][LoadingPackWindow] Show LoadingPackWindow ", _targetLevel, ", pack type ",
                             PackTypeName());
    }
    if (platform::ui::Image* bar = _progressBarForeground.Get()) bar->SetEnabled(_packManager->IsLoadingLevelPack());
}

// Runs in one of two ways: while a download is active it refreshes the text and bar and returns;
// otherwise it decides whether to show an error and then hides the window.
void LoadingPackWindow::Update() {
    if (!IsShowing() || _hiding) return;
    if (_packManager->IsLoadingLevelPack()) {
        // Kept in a member because LoadedPercent uses this last polled amount when a close or quit
        // is reported.
        _currentProgressInMegabytes = _packManager->GetDownloadCurrentInMegabytes();
        UpdateProgressText(_currentProgressInMegabytes, _packManager->GetDownloadTotalInMegabytes());
        if (platform::ui::Image* bar = _progressBarForeground.Get()) {
            bar->SetFillAmount(_packManager->GetDownloadProgress());
        }
        return;
    }
    // A target of -1 means the show named no level, so there is no pack to check and the window
    // closes without an error.
    if (_targetLevel >= 0 && !_packManager->IsLoadedLevelPackForLevel(_targetLevel, _ePackType)) {
        if (_logSystem != nullptr) {
            _logSystem->LogTrace("[LoadingPackWindow] Current pack isn't loaded.Level ", _targetLevel, ", pack type ",
                                 PackTypeName());
        }
        ShowErrorDialog("ui.common.error.unknown");
    }
    if (_logSystem != nullptr) {
        _logSystem->LogTrace("[LoadingPackWindow] Hide window ", _targetLevel, ", pack type ", PackTypeName());
    }
    HideThroughMenu();
}

// Hides the text object while the total is below 0.1, where a size would say little or read as
// 0.0. With 3.14 of 12.5 it shows "3.1Mb/12.5Mb".
void LoadingPackWindow::UpdateProgressText(float current, float total) {
    platform::ui::Text* text = _textProgress.Get();
    if (text == nullptr) return;
    if (total < 0.1f) {
        text->gameObject().SetActive(false);
        return;
    }
    text->gameObject().SetActive(true);
    text->SetText(OneDecimal(current) + "Mb/" + OneDecimal(total) + "Mb");
}

// Divides the amount from the last Update by the manager's present total: 3 of 12 megabytes gives
// "25.0". A total that is not above zero gives "0.0" and avoids the division.
std::string LoadingPackWindow::LoadedPercent() const {
    // A download that has not learnt its size yet has loaded nothing.
    const float total = _packManager->GetDownloadTotalInMegabytes();
    if (!(total > 0)) return OneDecimal(0);
    return OneDecimal(static_cast<double>(_currentProgressInMegabytes) / total * 100.0);
}

// Sets the flag that stops Update for the rest of the hide; OnShowBegin clears it.
void LoadingPackWindow::OnHideBegin() {
    BaseWindow::OnHideBegin();
    _hiding = true;
}

void LoadingPackWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // A close is reported only if the download is still running, that is, when the window went
    // away before the pack was done.
    if (_packManager->IsLoadingLevelPack() && _gameAnalyticsGroup != nullptr) {
        const auto info = _packManager->GetLastLoadInfo();
        _gameAnalyticsGroup->DownloadWindowClosed(LoadedPercent(), _levelPackType, Entry(info, "url"),
                                                  Entry(info, "error"));
    }
    if (_signalBus != nullptr) _signalBus->TryFire(LoadingPackSignal{LevelPackState::End});
}

// Reports a finished pack whether or not the window is showing. A time that is not above zero is
// ignored, and so is the kind Other, which is also the value before the first show and after a
// show that names no kind.
void LoadingPackWindow::OnLoadedLevelPack(const online::LoadedLevelPackSignal& signal) {
    if (!(signal.PackDownloadTime > 0) || _levelPackType == LevelPackType::Other) return;
    if (_gameAnalyticsGroup == nullptr) return;
    const auto info = _packManager->GetLastLoadInfo();
    _gameAnalyticsGroup->DownloadFinished(signal.PackDownloadTime, _levelPackType, SourceName(signal.PackSource),
                                          Entry(info, "url"), Entry(info, "error"));
}

// Reports an abandoned download only for the network source and only while the manager still says
// it is loading, because LoadedPercent reads the manager's current total. Unlike the finished
// report, this one also accepts the kind Other.
void LoadingPackWindow::OnQuitLevelPack(const online::QuitLoadingLevelPackSignal& signal) {
    if (!(signal.PackDownloadTime > 0) || signal.PackSource != online::EPackSource::Network) return;
    if (!_packManager->IsLoadingLevelPack() || _gameAnalyticsGroup == nullptr) return;
    const auto info = _packManager->GetLastLoadInfo();
    _gameAnalyticsGroup->DownloadQuit(_levelPackType, signal.PackDownloadTime, LoadedPercent(),
                                      SourceName(signal.PackSource), Entry(info, "url"), Entry(info, "error"));
}

void LoadingPackWindow::ShowErrorDialog(const char* text) { ShowOkDialog(*_windowManager, "ui.common.error", text); }

// The dialog opens even if this window is hidden. The hide is asked for only if the window is up
// and not already leaving.
void LoadingPackWindow::OnNetworkError() {
    ShowErrorDialog("ui.common.error.server");
    if (IsShowing() && !_hiding) HideThroughMenu();
}

// Follows the same steps as OnNetworkError, with the text for a full disk.
void LoadingPackWindow::OnSpaceError() {
    ShowErrorDialog("ui.common.error.no_free_space");
    if (IsShowing() && !_hiding) HideThroughMenu();
}

// Describes the designer's references only; the level, pack kind and progress are set at run time.
void LoadingPackWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_okButton", _okButton);
    fields.Field("_progressBarForeground", _progressBarForeground);
    fields.Field("_textProgress", _textProgress);
}

}  // namespace ui
