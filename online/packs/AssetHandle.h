#pragma once
// The handle of one operation of the remote asset system: pending, then
// succeeded with a result or failed with an exception. Progress is a
// fraction 0..1 (1 once done); a handle that was never started (default
// constructed) is invalid and counts 0. Copies share the operation. Main
// thread only.

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace online {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;

    // A pending operation whose progress, until it is done, comes from `progress`.
    static AssetHandle Pending(std::function<float()> progress = {}) {
        AssetHandle handle;
        handle._state = std::make_shared<State>();
        handle._state->progress = std::move(progress);
        return handle;
    }
    static AssetHandle Succeeded(T result) {
        AssetHandle handle = Pending();
        handle.Succeed(std::move(result));
        return handle;
    }
    static AssetHandle Failed(std::exception_ptr error) {
        AssetHandle handle = Pending();
        handle.Fail(std::move(error));
        return handle;
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return _state != nullptr && _state->status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return _state != nullptr ? _state->status : AsyncOperationStatus::None; }
    float PercentComplete() const {
        if (_state == nullptr) return 0.0f;
        if (IsDone()) return 1.0f;
        return _state->progress ? _state->progress() : 0.0f;
    }
    // std::logic_error unless the operation succeeded.
    const T& Result() const {
        if (Status() != AsyncOperationStatus::Succeeded) throw std::logic_error("asset operation has no result");
        return _state->result;
    }
    std::exception_ptr OperationException() const { return _state != nullptr ? _state->error : nullptr; }

    // Settling, by the asset system (once; later calls are ignored).
    void Succeed(T result) {
        if (_state == nullptr || IsDone()) return;
        _state->result = std::move(result);
        _state->status = AsyncOperationStatus::Succeeded;
    }
    void Fail(std::exception_ptr error) {
        if (_state == nullptr || IsDone()) return;
        _state->error = error != nullptr ? std::move(error)
                                         : std::make_exception_ptr(std::runtime_error("asset operation failed"));
        _state->status = AsyncOperationStatus::Failed;
    }

private:
    struct State {
        AsyncOperationStatus status = AsyncOperationStatus::None;
        T result{};
        std::exception_ptr error;
        std::function<float()> progress;
    };
    std::shared_ptr<State> _state;
};

}  // namespace online
