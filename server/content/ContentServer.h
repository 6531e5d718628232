#pragma once
// The content server under "/cdn/": GET and HEAD of the files below its
// folder, each with a strong ETag (a digest of its bytes). "If-None-Match"
// naming that tag, quoted or not, or "*", answers 304 without a body. Paths
// that leave the folder, hidden names and folders answer 404.

#include "server/http/HttpMessage.h"

#include <filesystem>

namespace server {

class ContentServer {
public:
    explicit ContentServer(std::filesystem::path folder);
    HttpResponse Handle(const HttpRequest& request) const;

private:
    std::filesystem::path _folder;
};

// The strong tag of some bytes: a quoted hex digest.
std::string ContentETag(std::string_view bytes);

}  // namespace server
