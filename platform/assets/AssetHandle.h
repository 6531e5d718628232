#pragma once
// The handle of one operation of the remote asset system: pending, then
// succeeded with a result or failed with an exception. Progress is a
// fraction 0..1 (1 once done); a handle that was never started (default
// constructed) is invalid and counts 0. A download also reports its bytes
// (GetDownloadStatus). Copies share the operation. Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::assets {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

// Bytes of a download: all it fetches, and those already on the device.
struct DownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;
};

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
    // The bytes of a download; an operation that downloads nothing reports 0 of 0.
    DownloadStatus GetDownloadStatus() const {
        if (_state == nullptr) return {};
        DownloadStatus status = _state->download ? _state->download() : _state->finalDownload;
        status.IsDone = IsDone();
        return status;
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
        Settle(AsyncOperationStatus::Succeeded);
    }
    void Fail(std::exception_ptr error) {
        if (_state == nullptr || IsDone()) return;
        _state->error = error != nullptr ? std::move(error)
                                         : std::make_exception_ptr(std::runtime_error("asset operation failed"));
        Settle(AsyncOperationStatus::Failed);
    }
    // The source of GetDownloadStatus while the operation runs.
    void SetDownloadStatusSource(std::function<DownloadStatus()> source) {
        if (_state != nullptr) _state->download = std::move(source);
    }
    // Called once the operation is done (at once when it already is).
    void OnCompleted(std::function<void(const AssetHandle&)> done) {
        if (_state == nullptr || !done) return;
        if (IsDone()) {
            done(*this);
            return;
        }
        _state->completed.push_back(std::move(done));
    }

private:
    struct State {
        AsyncOperationStatus status = AsyncOperationStatus::None;
        T result{};
        std::exception_ptr error;
        std::function<float()> progress;
        std::function<DownloadStatus()> download;
        DownloadStatus finalDownload;
        std::vector<std::function<void(const AssetHandle&)>> completed;
    };

    void Settle(AsyncOperationStatus status) {
        // The last bytes stay readable once the source (which may hold the job) is dropped.
        if (_state->download) _state->finalDownload = _state->download();
        _state->download = nullptr;
        _state->progress = nullptr;
        _state->status = status;
        auto callbacks = std::move(_state->completed);
        _state->completed.clear();
        for (auto& callback : callbacks) callback(*this);
    }

    std::shared_ptr<State> _state;
};

}  // namespace platform::assets
