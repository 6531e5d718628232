/*
 * Polls the local user's picture from a routine on the async manager and hands it over as PNG
 * bytes through a promise. Load, Dispose and IsLoading all work through the one handle in
 * _enumerator, so a loader has at most one load under way.
 */
#include "online/community/social/SocialSystemAvatarLoader.h"

#include "platform/image/ImageEncoder.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/social/GamesServiceSdk.h"

#include <stdexcept>

namespace online {

platform::promise::Promise<std::string> SocialSystemAvatarLoader::Load(int tries, float delay) {
    Dispose();
    platform::promise::Promise<std::string> result;
    if (app::AsyncManager* runner = _asyncManager.Get()) {
        _enumerator = runner->StartRoutine(LoadAvatarRoutine(tries, delay, result));
    } else {
        result.Reject(std::runtime_error("Error!! Avatar no load"));
    }
    return result;
}

void SocialSystemAvatarLoader::Dispose() {
    if (app::AsyncManager* runner = _asyncManager.Get(); runner != nullptr && !_enumerator.IsEmpty()) {
        runner->StopRoutine(_enumerator);
    }
    _enumerator = {};
}

bool SocialSystemAvatarLoader::IsLoading() const {
    const app::AsyncManager* runner = _asyncManager.Get();
    return runner != nullptr && runner->IsRunning(_enumerator);
}

bool SocialSystemAvatarLoader::HasPicture() const {
    const auto& image = _localUser.image;
    return image != nullptr && image->width >= 1 && image->height >= 1;
}

platform::routines::Routine SocialSystemAvatarLoader::LoadAvatarRoutine(int tries, float delay,
                                                                       platform::promise::Promise<std::string> result) {
    // The picture is checked before each wait and once more after the last: 3 tries with a delay
    // of 0.5 wait at most 1.5 seconds, and 0 tries check without waiting.
    while (!HasPicture() && tries > 0) {
        co_await platform::routines::WaitForSeconds(delay);
        --tries;
    }
    if (!HasPicture()) {
        result.Reject(std::runtime_error("Error!! Avatar no load"));
        co_return;
    }
    std::string png;
    try {
        png = platform::image::EncodeToPNG(*_localUser.image);
    } catch (const std::exception&) {
        // A picture that cannot be encoded is reported just like a missing one.
        result.Reject(std::runtime_error("Error!! Avatar no load"));
        co_return;
    }
    result.Resolve(std::move(png));
}

}  // namespace online
