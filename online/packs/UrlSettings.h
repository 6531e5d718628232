#pragma once
// The content server's addresses (bound by the pack manager's installer).

#include <string>

namespace online {

struct UrlSettings {
    // The delivery-network address, ending in "/".
    std::string UrlGcdnPackServer;
    // The common directory on it.
    std::string S3CommonDirectory;
};

}  // namespace online
