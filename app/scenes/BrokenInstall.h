#pragma once
// A scene shipped with the game (the boot's first scene, a SceneInBuild
// scene) that cannot load means the install is broken: nothing can go on
// without it. The component that finds it calls Report, which logs the
// message at Fatal and passes it to the listeners (the program stops with an
// error). Without a listener the game goes on as before. Main thread only.

#include "platform/engine/objects/CallbackList.h"

#include <string>

namespace app {

class BrokenInstall {
public:
    static void Report(const std::string& message);
    static platform::engine::CallbackList<const std::string&>& reported();
};

}  // namespace app
