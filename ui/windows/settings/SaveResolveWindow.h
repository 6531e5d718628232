#pragma once
// The menu's save conflict window (registered with the menu window manager):
// after a social log-in finds a cloud save that differs from the device's,
// it shows both side by side (the device's on the left, the cloud's on the
// right, preselected) and drops the busy screen. The player selects a side
// any number of times; the close button confirms: the window hides, the
// selected side's action runs once, and the busy screen comes back until
// the log-in flow ends.
//
// Shown with args[0] a WindowParams. The back key cannot close it. A hide
// by any other way (a hide-all, the menu's unload) or the window's end
// while it shows answers the caller with the device's save, so the caller
// never waits for good and nothing is overwritten.

#include "online/backend/records/SaveDataDescription.h"
#include "ui/windows/base/BaseWindow.h"

#include <functional>
#include <string_view>

namespace platform::locale {
class DeviceDateTime;
}
namespace save {
class ISaveStorage;
}

namespace ui {

class SaveResolveWindowItem;

class SaveResolveWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "SaveResolveWindow";
    static constexpr std::string_view kDatePattern = "dd MMMM yyyy HH:mm:ss";

    struct WindowParams {
        save::ISaveStorage* LocalSave = nullptr;
        online::SaveDataDescription CloudSave;
        std::function<void()> LocalChosen;
        std::function<void()> CloudChosen;
    };

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, platform::locale::DeviceDateTime* deviceDateTime);

    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;
    bool OnBackButton() override { return false; }
    bool CanBeClosed() const override { return false; }

    SaveResolveWindowItem* LocalItem() const { return _localItem.Get(); }
    SaveResolveWindowItem* CloudItem() const { return _cloudItem.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideBegin() override;

private:
    void Select(bool cloud);
    void Fill(SaveResolveWindowItem& item, save::ISaveStorage& profile, const std::string& date);
    std::string FormatDate(core::DateTime date) const;
    std::string Text(const char* key) const;
    // Runs the chosen side's action once per showing.
    void Answer(bool cloud);

    MenuWindowManager* _menu = nullptr;
    platform::locale::DeviceDateTime* _deviceDateTime = nullptr;

    platform::engine::ObjectRef<SaveResolveWindowItem> _localItem;
    platform::engine::ObjectRef<SaveResolveWindowItem> _cloudItem;
    UIButton2022* _localButton = nullptr;
    UIButton2022* _cloudButton = nullptr;
    WindowParams _windowParams;
    bool _answerPending = false;
    bool _confirming = false;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
