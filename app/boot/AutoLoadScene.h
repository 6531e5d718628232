#pragma once
// A lighter boot component: shows the loading text (LoadingText must be
// set), waits half a second, then loads SceneName with the progress bar
// (BootLoadingScreen). It goes with its scene.

#include "app/boot/BootLoadingScreen.h"

namespace app {

class AutoLoadScene final : public BootLoadingScreen {
protected:
    void Awake() override;
    void Start() override;

private:
    platform::routines::Routine Run();
};

}  // namespace app
