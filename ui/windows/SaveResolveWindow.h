#pragma once
// The save conflict window, as far as its callers need it until the window
// is built: opened with one WindowParams, it shows the device's save and a
// cloud save (the cloud side preselected) and, when closed, runs exactly the
// selected side's action. Until then the window manager stand-in only
// records it as showing, with its params.

#include "core/time/DateTime.h"
#include "save/ISaveStorage.h"

#include <functional>
#include <string>
#include <string_view>

namespace ui {

struct SaveResolveWindow {
    static constexpr std::string_view ClassName = "SaveResolveWindow";

    // The cloud save as the window shows it: its save text and when it was written.
    struct CloudSaveView {
        std::string SaveText;
        core::DateTime UpdatedAt{};
    };

    struct WindowParams {
        save::ISaveStorage* LocalSave = nullptr;
        CloudSaveView CloudSave;
        std::function<void()> LocalChosen;
        std::function<void()> CloudChosen;
    };
};

}  // namespace ui
