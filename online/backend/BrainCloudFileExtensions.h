#pragma once
// The player's picture on the backend's file service: the user file
// "avatar.png" in the cloud path "avatar", shareable, replaced on every
// upload. The upload sends a local file of at most kMaxAvatarBytes; the
// address is the "downloadUrl" of that file in the list of the path. A
// refusal rejects with BrainCloudFailureException; a file that cannot be
// read or is too large, or a list without the picture, rejects before or
// after the call with a plain failure.

#include "platform/promise/Promise.h"

#include <cstddef>
#include <string>

namespace online {

class BackendClient;

class BrainCloudFileExtensions {
public:
    static constexpr std::size_t kMaxAvatarBytes = 1024 * 1024;

    static platform::promise::Promise<void> AvatarUploadPromise(BackendClient& client, const std::string& path);
    static platform::promise::Promise<std::string> AvatarGetURLPromise(BackendClient& client);
};

}  // namespace online
