#pragma once
// Downloads one address into a file, with progress and completion events.
// The bytes go into "<file>.download" first and take the file's name only
// when the transfer completed and stayed within the size limit, so a
// broken download never leaves a partial file under the real name.
//
// Protocol (main thread): DownloadFileAsync starts a transfer (one at a
// time: IsBusy until the completion event has run); PollProgress, called
// once a frame by the owner, fires DownloadProgressChanged when more bytes
// have arrived (the total is known once the transfer is over, so the
// percentage is 0 until then, and 100 on success); the completion event
// runs on the main thread when the transfer ends. Destroying the client
// stops its transfer and no event of it runs afterwards.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform::dispatch {
class MainThreadDispatcher;
}

namespace platform::net {

class HttpClient;

class FileDownloadClient {
public:
    // What ended a download: the network (no connection, an HTTP error) or
    // the device's storage (the file could not be written), or something else.
    enum class ErrorKind : int { None = 0, Network = 1, Storage = 2, Other = 3 };
    struct ProgressChanged {
        int ProgressPercentage = 0;
        std::int64_t BytesReceived = 0;
        std::int64_t TotalBytesToReceive = 0;
    };
    struct Completed {
        bool Success = false;
        ErrorKind Kind = ErrorKind::None;
        std::string Message;
    };

    FileDownloadClient(platform::dispatch::MainThreadDispatcher& dispatcher, std::int64_t maxBytes);
    ~FileDownloadClient();
    FileDownloadClient(const FileDownloadClient&) = delete;
    FileDownloadClient& operator=(const FileDownloadClient&) = delete;

    std::function<void(const ProgressChanged&)> DownloadProgressChanged;
    std::function<void(const Completed&)> DownloadFileCompleted;

    // std::logic_error while a download runs.
    void DownloadFileAsync(const std::string& url, const std::filesystem::path& file);
    bool IsBusy() const { return _busy; }
    void PollProgress();

private:
    void Finish(const std::string& body, bool success, ErrorKind kind, std::string message);

    std::unique_ptr<HttpClient> _http;
    std::int64_t _maxBytes;
    std::shared_ptr<std::atomic<std::int64_t>> _received = std::make_shared<std::atomic<std::int64_t>>(0);
    std::int64_t _reported = 0;
    std::filesystem::path _file;
    bool _busy = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::net
