/*
 * Has the player choose between two profiles and reports the choice through one of two callbacks.
 * OnShowBegin stores the params, marks an answer as owed and fills both sides; item clicks only
 * move the selection, which is kept in the items, and OnCloseClick reads it back and passes it to
 * Answer. Two flags steer this: _answerPending lets one answer through per showing, and
 * _confirming keeps the hide caused by a confirmation from being taken for an abandoned window.
 */
#include "ui/windows/settings/SaveResolveWindow.h"

#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/locale/DeviceDateTime.h"
#include "save/GenericTextSaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/SaveResolveWindowItem.h"

#include <stdexcept>

namespace ui {

namespace {

// The part of the profile's settings record the window shows.
struct ProfileSettingsView {
    std::string Name;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ProfileSettingsView, Name)

}  // namespace

void SaveResolveWindow::Construct(MenuWindowManager& menuWindowManager,
                                  platform::locale::DeviceDateTime* deviceDateTime) {
    _menu = &menuWindowManager;
    _deviceDateTime = deviceDateTime;
    menuWindowManager.RegisterWindow(*this);
}

void SaveResolveWindow::Initialize() {
    BaseWindow::Initialize();
    // The button is sought on the item's own object. An item without one can still be filled, but
    // not clicked.
    if (SaveResolveWindowItem* local = _localItem.Get()) _localButton = local->GetComponent<UIButton2022>();
    if (SaveResolveWindowItem* cloud = _cloudItem.Get()) _cloudButton = cloud->GetComponent<UIButton2022>();
    if (_localButton != nullptr) _clicks.push_back(_localButton->onClick().Add([this] { Select(false); }));
    if (_cloudButton != nullptr) _clicks.push_back(_cloudButton->onClick().Add([this] { Select(true); }));
}

void SaveResolveWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    // Gone while it still asked: the caller hears the device's save.
    if (_answerPending) Answer(false);
}

void SaveResolveWindow::Select(bool cloud) {
    // The sides get opposite values, so selecting one always clears the other.
    if (SaveResolveWindowItem* local = _localItem.Get()) local->SetSelected(!cloud);
    if (SaveResolveWindowItem* remote = _cloudItem.Get()) remote->SetSelected(cloud);
}

std::string SaveResolveWindow::Text(const char* key) const {
    return _localizationSystem != nullptr ? _localizationSystem->_(key) : std::string(key);
}

std::string SaveResolveWindow::FormatDate(core::DateTime date) const {
    // Both the default value and the minimum count as no date and give dashes after the label.
    if (date == core::DateTime{} || date == core::DateTime::min()) return Text("ui.common.date") + ": ———";
    // Stands in when no formatter was injected; it is a named local so that the reference below
    // stays valid.
    const platform::locale::DeviceDateTime device;
    const platform::locale::DeviceDateTime& formatter = _deviceDateTime != nullptr ? *_deviceDateTime : device;
    return Text("ui.common.date") + ": " + formatter.Format(date, kDatePattern);
}

void SaveResolveWindow::Fill(SaveResolveWindowItem& item, save::ISaveStorage& profile, const std::string& date) {
    item.SetName(profile.GetProfileSettings<ProfileSettingsView>().Name);
    // Levels are stored from 0 and shown from 1: a stored 4 appears as 5.
    item.SetLevel(Text("ui.common.level") + ": " + std::to_string(profile.GetCurrentLevel() + 1));
    item.SetCoins(Text("ui.common.coins") + ": " + std::to_string(profile.GetCoinCount(0)));
    item.SetDate(date);
}

void SaveResolveWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    // A missing or wrongly typed argument throws here, before this showing owes an answer.
    _windowParams = std::any_cast<WindowParams>(args.at(0));
    _answerPending = true;
    _confirming = false;
    // Each side has its own try block, so a failure on one is logged and the other is still
    // filled. Missing parts are thrown as well, to end in the same log line.
    try {
        SaveResolveWindowItem* local = _localItem.Get();
        if (local == nullptr) throw std::runtime_error("no device side");
        if (_windowParams.LocalSave == nullptr) throw std::runtime_error("no device profile");
        const platform::locale::DeviceDateTime device;
        const platform::locale::DeviceDateTime& clock = _deviceDateTime != nullptr ? *_deviceDateTime : device;
        // The device's side is dated with the present moment, not with a time taken from the
        // profile.
        Fill(*local, *_windowParams.LocalSave, FormatDate(clock.Now()));
    } catch (const std::exception& e) {
        core::LogSystem::Info(std::string("[SaveResolveWindow] Can't set local data: ") + e.what());
    }
    try {
        SaveResolveWindowItem* cloud = _cloudItem.Get();
        if (cloud == nullptr) throw std::runtime_error("no cloud side");
        // A temporary profile, parsed only to read the values shown; it ends with this block, and
        // the active save is not touched.
        save::GenericTextSaveStorage profile;
        profile.LoadFromJSON(_windowParams.CloudSave.save_data);
        Fill(*cloud, profile, FormatDate(_windowParams.CloudSave.updated_at));
    } catch (const std::exception& e) {
        core::LogSystem::Info(std::string("[SaveResolveWindow] Can't set cloud data: ") + e.what());
    }
    // Runs even when a side could not be filled, so the close button has a selection to read.
    Select(true);
    if (_windowManager != nullptr) _windowManager->Hide<InfinityLoadingWindow>();
    core::LogSystem::Info("[SaveResolveWindow] Show complete");
}

void SaveResolveWindow::OnHideBegin() {
    BaseWindow::OnHideBegin();
    // Suppose the cloud is selected and close is pressed: without the _confirming test, the hide
    // would answer for the device first and use up the single answer.
    if (!_confirming && _answerPending) Answer(false);
}

void SaveResolveWindow::OnCloseClick() {
    _confirming = true;
    BaseWindow::OnCloseClick();
    _confirming = false;
    const SaveResolveWindowItem* cloud = _cloudItem.Get();
    const SaveResolveWindowItem* local = _localItem.Get();
    // The selection is read after the base has handled the close, with _confirming already
    // lowered.
    if (local != nullptr && local->Selected()) {
        Answer(false);
    } else if (cloud != nullptr && cloud->Selected()) {
        Answer(true);
    }
    if (_windowManager != nullptr) _windowManager->Show<InfinityLoadingWindow>({});
}

void SaveResolveWindow::Answer(bool cloud) {
    if (!_answerPending) return;
    // Lowered before the action runs, so a hide it causes cannot answer again. Lowering it
    // afterwards would also wipe the flag of a new showing begun inside the action.
    _answerPending = false;
    // A copy: the action may show this window again with new params.
    const std::function<void()> action = cloud ? _windowParams.CloudChosen : _windowParams.LocalChosen;
    // Either callback may be left empty; calling an empty std::function would throw.
    if (action) action();
}

void SaveResolveWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_localItem", _localItem);
    fields.Field("_cloudItem", _cloudItem);
}

}  // namespace ui
