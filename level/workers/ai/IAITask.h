#pragma once

#include <string_view>

namespace level {

class IAIFacade;

// One step of a worker's behaviour, as its AIController runs it.
class IAITask {
public:
    virtual ~IAITask() = default;
    virtual void Start(IAIFacade& aiFacade) = 0;
    virtual void Stop(IAIFacade& aiFacade) = 0;
    // True when the step is finished.
    virtual bool Tick(IAIFacade& aiFacade) = 0;
    // Remaining seconds, for the worker's expected busy time.
    virtual float LastTime() const = 0;
    virtual bool IsRunning() const = 0;
    virtual void SendEvent(std::string_view ev) = 0;
};

}  // namespace level
