#pragma once
// The dinosaur's template installer: a smaller worker than the plain one (no
// collider, input, comics, shadow, effects or skin signal), with its own
// controller and animation controller. It still binds the drag, drop, fake
// interaction and wait steps, which the shared task pipeline and the custom
// pipelines of some targets ask the worker's container for.
//
// Document fields (all optional): "Epsilon" (0.2), "Speed" (1),
// "GoHomeTimeout" (2), "WorkerAudioSettings".

#include "level/tasks/settings/ObjectSettings.h"
#include "platform/di/InstallerComponent.h"

namespace level {

using KindAudioSettings = WorkerAudioSettings;

class DinosaurInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    float Epsilon = 0.2f;
    float Speed = 1.0f;
    float GoHomeTimeout = 2.0f;
    KindAudioSettings WorkerAudioSettings;
};

}  // namespace level
