#pragma once
// The persistent host of project-wide routines. Services without a frame
// loop of their own inject it and start routines on it (StartRoutine of
// RoutineRunner); they run until they return or the manager's object is
// destroyed, across scene switches (its object belongs to the project
// context). Main thread only.
//
// The manager that woke up last is the instance ExecuteAfterSeconds uses; the
// reference is weak, so a destroyed manager is simply no instance.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/RoutineRunner.h"

#include <functional>

namespace app {

class AsyncManager : public platform::routines::RoutineRunner {
public:
    // Waits `seconds` of scaled game time on the instance, then runs the
    // action. Without an instance the action is dropped, silently.
    static void ExecuteAfterSeconds(float seconds, std::function<void()> action);

    // The manager that woke up last, or nullptr.
    static AsyncManager* Instance() { return _instance.Get(); }

protected:
    void Awake() override;

private:
    static inline platform::engine::ObjectRef<AsyncManager> _instance;
};

}  // namespace app
