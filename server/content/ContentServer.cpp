/*
 * Turns the URL path into a file path, checks it and reads the whole file into the reply. The name
 * is first checked part by part as text; then the resolved path is compared with the folder, which
 * the constructor resolved in the same way. The tag comes from the bytes just read, so a changed
 * file gets a new tag without any cache to refresh.
 */
#include "server/content/ContentServer.h"

#include "server/auth/Crypto.h"

#include <fstream>
#include <sstream>

namespace server {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

std::string ContentType(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    if (extension == ".png") return "image/png";
    return "application/octet-stream";
}

// Blanks go first, then the weak prefix, then the quotes, since each step looks only at the ends:
// W/"ab" becomes ab.
std::string Unquoted(std::string_view tag) {
    while (!tag.empty() && (tag.front() == ' ' || tag.front() == '\t')) tag.remove_prefix(1);
    while (!tag.empty() && (tag.back() == ' ' || tag.back() == '\t')) tag.remove_suffix(1);
    if (tag.starts_with("W/")) tag.remove_prefix(2);
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    return std::string(tag);
}

bool Matches(std::string_view header, const std::string& tag) {
    const std::string bare = Unquoted(tag);
    while (!header.empty()) {
        const auto comma = header.find(',');
        const std::string one = Unquoted(header.substr(0, comma));
        if (one == "*" || one == bare) return true;
        // After the last tag the view must be emptied explicitly: npos + 1 wraps to 0, and
        // substr(0) would yield the same header for ever.
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
    }
    return false;
}

}  // namespace

std::string ContentETag(std::string_view bytes) { return "\"" + crypto::Sha256Hex(bytes).substr(0, 32) + "\""; }

ContentServer::ContentServer(std::filesystem::path folder) {
    std::error_code error;
    _folder = std::filesystem::weakly_canonical(folder, error);
    if (error) _folder = folder;
}

HttpResponse ContentServer::Handle(const HttpRequest& request) const {
    if (request.method != "GET" && request.method != "HEAD") return HttpResponse::Text(405, "use GET or HEAD");
    const std::string relative = request.path.substr(std::string_view("/cdn/").size());
    const std::filesystem::path wanted(relative);
    for (const auto& part : wanted) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == ".." || name.front() == '.') return HttpResponse::Text(404, "not found");
    }
    // "/cdn//etc/x" leaves "/etc/x", whose parts pass the loop; joining an absolute path would
    // replace the folder instead of extending it.
    if (relative.empty() || wanted.is_absolute()) return HttpResponse::Text(404, "not found");
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(_folder / wanted, error);
    if (error) return HttpResponse::Text(404, "not found");
    // Symbolic links may not lead out of the folder either.
    auto [end, rest] = std::mismatch(_folder.begin(), _folder.end(), file.begin(), file.end());
    if (end != _folder.end()) return HttpResponse::Text(404, "not found");
    // On failure file_size returns the largest value, so a file that vanishes after the first test
    // still ends as a 404.
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) > kMaxFileBytes) {
        return HttpResponse::Text(404, "not found");
    }
    std::ifstream input(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << input.rdbuf();
    // A failed open lands here. An empty file does not: it sets the fail bit of the output stream,
    // not of the input.
    if (!input.good() && !input.eof()) return HttpResponse::Text(500, "cannot read");

    HttpResponse response;
    response.body = bytes.str();
    response.contentType = ContentType(file);
    const std::string tag = ContentETag(response.body);
    response.headers.emplace_back("ETag", tag);
    response.headers.emplace_back("Cache-Control", "no-cache");
    if (auto header = request.Header("if-none-match"); header && Matches(*header, tag)) {
        response.status = 304;
        response.body.clear();
    }
    return response;
}

}  // namespace server
