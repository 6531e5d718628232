#pragma once
// Declares the social log-in signals project-wide until the social log-in
// systems' installer exists.

#include "online/community/SocialSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class SocialSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<FacebookLoginChangedSignal>();
        Container().DeclareSignal<SocialSystemLoginChangedSignal>();
    }
};

}  // namespace online
