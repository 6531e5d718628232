/*
 * Fetches a body through its own HttpClient, holds it in memory, and writes it to disk only once
 * the transfer has succeeded. The transfer adds to a shared byte counter that PollProgress
 * compares with the last reported value, while Finish ends each download, good or bad, by clearing
 * the busy flag and firing the completion event.
 */
#include "platform/net/FileDownloadClient.h"

#include "platform/net/HttpClient.h"

#include <fstream>
#include <stdexcept>

namespace platform::net {

FileDownloadClient::FileDownloadClient(platform::dispatch::MainThreadDispatcher& dispatcher, std::int64_t maxBytes)
    : _http(std::make_unique<HttpClient>(dispatcher)), _maxBytes(maxBytes) {}

FileDownloadClient::~FileDownloadClient() {
    *_alive = false;
    // _http is the first member and would otherwise be destroyed last; resetting it here ends its
    // transfers while the other members still exist.
    _http.reset();
}

void FileDownloadClient::DownloadFileAsync(const std::string& url, const std::filesystem::path& file) {
    if (_busy) throw std::logic_error("a download is already running");
    _busy = true;
    _file = file;
    _received->store(0);
    _reported = 0;
    HttpRequest request = HttpRequest::Get(url);
    request.SetMaxBodyBytes(static_cast<std::size_t>(_maxBytes));
    request.SetReceivedBytesCounter(_received);
    std::weak_ptr<bool> alive = _alive;
    _http->Send(std::move(request), [this, alive](const HttpResponse& response) {
        auto living = alive.lock();
        // The flag is tested before any member is touched, because `this` may be gone by then.
        if (!living || !*living) return;
        switch (response.Outcome()) {
            case HttpOutcome::Success: Finish(response.Body(), true, ErrorKind::None, {}); break;
            case HttpOutcome::BodyFailure:
                Finish({}, false, ErrorKind::Other, "the download is larger than " + std::to_string(_maxBytes) + " bytes or broken: " + response.Error());
                break;
            default: Finish({}, false, ErrorKind::Network, response.Error()); break;
        }
    });
}

void FileDownloadClient::PollProgress() {
    const std::int64_t received = _received->load();
    if (!_busy || received == _reported) return;
    _reported = received;
    if (DownloadProgressChanged) DownloadProgressChanged({0, received, 0});
}

void FileDownloadClient::Finish(const std::string& body, bool success, ErrorKind kind, std::string message) {
    if (success) {
        // The part file sits beside the target, so the rename stays within one directory and
        // replaces an older file in one step.
        const std::filesystem::path part = _file.string() + ".download";
        std::error_code error;
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out.write(body.data(), static_cast<std::streamsize>(body.size()));
            // Closing flushes the buffered bytes, so a full disk may show only here; the stream is
            // tested afterwards.
            out.close();
            if (!out) {
                success = false;
                kind = ErrorKind::Storage;
                message = "cannot write " + part.string();
            }
        }
        if (success) {
            std::filesystem::rename(part, _file, error);
            if (error) {
                success = false;
                kind = ErrorKind::Storage;
                message = "cannot store " + _file.string() + ": " + error.message();
            }
        }
        if (!success) std::filesystem::remove(part, error);
        if (success && DownloadProgressChanged) {
            const auto size = static_cast<std::int64_t>(body.size());
            DownloadProgressChanged({100, size, size});
        }
    }
    // Cleared before the event fires, so a completion handler can start the next download without
    // the logic_error.
    _busy = false;
    if (DownloadFileCompleted) DownloadFileCompleted({success, kind, std::move(message)});
}

}  // namespace platform::net
