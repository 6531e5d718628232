#pragma once
// Busy means Busy or Waiting: the worker core never sets Waiting, and the
// task queries count it as busy.

namespace level {

// Declared with the worker core; only the numbers matter here.
enum class EWorkerState : int;

class EWorkerStateExtention {
public:
    static bool IsBusy(EWorkerState state) {
        const int value = static_cast<int>(state);
        return value == 2 || value == 3;
    }
};

}  // namespace level
