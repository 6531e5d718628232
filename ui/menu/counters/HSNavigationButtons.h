#pragma once
// The home screen's buttons that only open a window (or offer to quit):
// main menu, inbox, settings, developer menu, exit and the cloud save that is
// never offered. Each is a HomeScreenButton; every tap first refreshes the
// badge (the base's click), then opens its window.

#include "ui/menu/HomeScreenButton.h"
#include "ui/menu/counters/FlyInTarget.h"

#include <string_view>

namespace devtools {
class DevModeManager;
}
namespace online {
class IMailManager;
}

namespace ui {

// The clan window on the menu manager; a landing place of the fly-ins.
class HSMainMenuButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSMainMenuButton";

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;

private:
    FlyInTarget _flyIn{fx::UIDisplayElementType::MainMenu};
};

// Offered while a mail is unread, its badge the unread count; a tap shows the
// unread mail of the highest priority (none: nothing opens).
class HSInboxButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSInboxButton";
    using InjectBase = HomeScreenButton;
    void Construct(online::IMailManager* mailManager) { _mailManager = mailManager; }

    bool IsAvailable() const override;
    int CountNotifications() const override;

protected:
    void OnButtonClick() override;

private:
    online::IMailManager* _mailManager = nullptr;
};

class HSSettingsButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSSettingsButton";

protected:
    void OnButtonClick() override;
};

// Offered while developer mode is on; switched off in a player's build.
class HSDevMenuButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSDevMenuButton";
    using InjectBase = HomeScreenButton;
    void Construct(devtools::DevModeManager* devModeManager) { _devModeManager = devModeManager; }

    bool IsAvailable() const override;

protected:
    // A player's build has no developer menu: the button is switched off,
    // and a click that still comes opens nothing.
    void OnCreated() override;
    void OnButtonClick() override;

private:
    devtools::DevModeManager* _devModeManager = nullptr;
};

// Kept on desktop builds only; a tap asks whether to quit, and yes quits as
// closing the window does (the final save included).
class HSExitButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSExitButton";

protected:
    void OnCreated() override;
    void OnButtonClick() override;
};

class HSCloudSaveButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSCloudSaveButton";
    bool IsAvailable() const override { return false; }
};

}  // namespace ui
