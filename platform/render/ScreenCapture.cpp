/*
 * Keeps one list of capturers for all hosts and runs the newest one belonging to the current host.
 * An Installation adds its entry when constructed and removes it when destroyed, so its lifetime
 * decides how long the capturer can be found.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/engine/host/Host.h"
#include "platform/log/Debug.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace platform::render {

namespace {

struct InstalledCapturer {
    // Serves only as a key to compare, which works because an Installation can be neither copied
    // nor moved.
    const ScreenCapture::Installation* owner;
    engine::Host* host;
    ScreenCapture::Capturer capturer;
};

std::vector<InstalledCapturer>& InstalledCapturers() {
    static std::vector<InstalledCapturer> installed;
    return installed;
}

}  // namespace

ScreenCapture::Installation::Installation(engine::Host& host, Capturer capturer) {
    InstalledCapturers().push_back({this, &host, std::move(capturer)});
}

ScreenCapture::Installation::~Installation() {
    // Matching by owner rather than by position lets installations end in any order.
    std::erase_if(InstalledCapturers(), [this](const InstalledCapturer& entry) { return entry.owner == this; });
}

std::optional<image::Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    engine::Host* host = engine::Host::TryCurrent();
    if (host == nullptr) return std::nullopt;
    const auto& installed = InstalledCapturers();
    // Searches from the back: with A then B installed for one host, B answers, and A again once B
    // ends.
    const auto it = std::find_if(installed.rbegin(), installed.rend(),
                                 [host](const InstalledCapturer& entry) { return entry.host == host; });
    if (it == installed.rend()) return std::nullopt;
    // A copy: the capturer may end its own installation.
    Capturer capturer = it->capturer;
    try {
        return capturer();
    } catch (const std::exception& error) {
        log::Debug::LogWarning(std::string("[capture] the screen could not be captured: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace platform::render
