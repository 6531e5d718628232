#pragma once
// The menu-scene window of a level-pack download: a bar and the downloaded
// and total megabytes while the download runs; it hides itself once no
// download runs, with an error dialog when the wanted level's pack is still
// not on the device. OK hides it (the download goes on). Registered with
// the MenuWindowManager.
//
// Shown with no arguments, or args[0] the target level (int) and optionally
// args[1] a LevelPackType. Each show fires LoadingPackSignal{Start}, each
// hide's end LoadingPackSignal{End}. Its listeners of the pack loaders'
// signals live as long as the window object, also while it is hidden: a
// network or disk-space failure opens its error dialog on the common
// manager (and hides the window if it shows); downloads are reported to
// analytics with the pack kind of the last show. The per-frame step stops
// when the hide begins.

#include "online/packs/EPackType.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/level/LoadingPackSignal.h"

#include <string>
#include <string_view>
#include <vector>

namespace online {
struct LoadedLevelPackSignal;
struct QuitLoadingLevelPackSignal;
}  // namespace online
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class ILevelPackDownloads;

class LoadingPackWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "LoadingPackWindow";
    using LevelPackType = ::ui::LevelPackType;
    using LevelPackState = ::ui::LevelPackState;

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, ILevelPackDownloads& packManager);

    void Initialize() override;
    void Dispose() override;
    void OnOkClick();
    void UpdateProgressText(float current, float total);

    int TargetLevel() const { return _targetLevel; }
    LevelPackType CurrentLevelPackType() const { return _levelPackType; }
    online::EPackType PackType() const { return _ePackType; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideBegin() override;
    void OnHideComplete() override;
    void Update() override;

private:
    void OnNetworkError();
    void OnSpaceError();
    void OnLoadedLevelPack(const online::LoadedLevelPackSignal& signal);
    void OnQuitLevelPack(const online::QuitLoadingLevelPackSignal& signal);
    void ShowErrorDialog(const char* text);
    void HideThroughMenu();
    std::string LoadedPercent() const;
    std::string PackTypeName() const;

    // Designer fields.
    platform::engine::ObjectRef<UIButton2022> _okButton;
    platform::engine::ObjectRef<platform::ui::Image> _progressBarForeground;
    platform::engine::ObjectRef<platform::ui::Text> _textProgress;

    ILevelPackDownloads* _packManager = nullptr;
    int _targetLevel = -1;
    float _currentProgressInMegabytes = 0;
    LevelPackType _levelPackType = LevelPackType::Other;
    online::EPackType _ePackType = online::EPackType::Simple;
    // From the hide's start: the window still counts as showing, but its
    // step has ended (no second dialog or hide while it slides out).
    bool _hiding = false;
    platform::engine::CallbackToken _okClick;
    std::vector<platform::signals::SubscriptionToken> _packSignals;
};

}  // namespace ui
