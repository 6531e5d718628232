#pragma once
// The pipeline's per-frame component, placed by CustomAnalytics on the
// settings' context object; the delivery routines run on it too. Each Update
// calls the entry point's update; after Init(nullptr) (the entry point is
// going) it does nothing.

#include "platform/engine/objects/Behaviour.h"

namespace Orvex::Analytics::Custom {

class CustomAnalytics;

class AnalyticsUpdateTrigger final : public platform::engine::Behaviour {
public:
    void Init(CustomAnalytics* entryPoint) { _entryPoint = entryPoint; }

protected:
    void Update() override;

private:
    CustomAnalytics* _entryPoint = nullptr;
};

}  // namespace Orvex::Analytics::Custom
