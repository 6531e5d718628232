#pragma once
// The desktop's services that the program hands to the game's installers:
// set when a window is open, empty headless (the installers then bind a
// recording clipboard and link opener, as a machine without a desktop has). The link opener goes to TextLinkInstaller, the
// clipboard to ClipboardInstaller; the program's diagnostic choices go with them.

#include "platform/ui/links/IClipboard.h"
#include "platform/ui/links/IUrlOpener.h"

#include <memory>

namespace apps::game {

struct GameServices {
    std::shared_ptr<platform::ui::IUrlOpener> urlOpener;
    std::shared_ptr<platform::ui::IClipboard> clipboard;
    // Asked for on the command line: the context leak check lists each
    // signal's subscriptions at every level load (ContextLeakDetectionSystem).
    bool signalReport = false;
    // Tests only: a recording sink hears every analytics operation after the
    // three outside sinks (analytics::RecordingAnalyticsSystem).
    bool recordAnalytics = false;
};

}  // namespace apps::game
