// User files: an upload is the raw body of POST /api/file/upload with the
// cloud path and file name in the query; names are plain ([A-Za-z0-9._-],
// no leading dot), a file is at most 1 MiB and a player keeps at most 10.
#include "server/backend/FileService.h"

#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/JsonFields.h"
#include "server/backend/ReasonCodes.h"
#include "server/backend/Services.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

namespace server {

using Json = nlohmann::json;

namespace {

// The limit is inclusive: a body of exactly 1048576 bytes is accepted.
constexpr std::size_t kFileBytes = 1024 * 1024;
// Counted over all of a player's cloud paths together, not for each path.
constexpr int kFilesPerProfile = 10;

// Accepts 1 to 64 characters. Since a slash is refused, a path and a name each stay one URL
// segment, which lets DownloadUrl join them without escaping and ServeSharedFile split them again.
bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    // The bytes are taken as unsigned char because std::isalnum is undefined for negative values
    // other than EOF, which plain char can give for bytes above 127.
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

// A missing parameter and an empty one look the same to the caller. Upload needs no separate test
// for a missing name, as PlainName refuses the empty string.
std::string Query(const HttpRequest& request, const char* name) {
    auto it = request.query.find(name);
    return it == request.query.end() ? std::string() : it->second;
}

// Must match the layout that ServeSharedFile takes apart: profile, path and name, in that order
// after "/files/".
std::string DownloadUrl(BackendContext& ctx, const std::string& profile, const std::string& path,
                        const std::string& name) {
    return ctx.publicBase + "/files/" + profile + "/" + path + "/" + name;
}

// The names, the size, the clash with an existing file and the file count are all checked before
// the single write, so a refused upload changes nothing.
Json Upload(Call& call) {
    const std::string path = Query(call.request, "cloudPath");
    const std::string name = Query(call.request, "cloudFilename");
    if (!PlainName(path) || !PlainName(name)) throw ApiError(400, reason::kBadRequest, "plain cloud path and file name needed");
    // Only the exact text "true" switches a flag on; "1", "True" or a missing parameter all mean
    // false.
    const bool shareable = Query(call.request, "shareable") == "true";
    const bool replace = Query(call.request, "replaceIfExists") == "true";
    if (call.request.body.size() > kFileBytes) throw ApiError(413, reason::kTooLarge, "the file is too large");
    bool exists = false;
    {
        Statement statement = call.ctx.db.Prepare(
            "SELECT 1 FROM files WHERE profile_id = ? AND cloud_path = ? AND file_name = ?");
        statement.Bind(call.profileId, path, name);
        exists = statement.Step();
    }
    if (exists && !replace) throw ApiError(409, reason::kBadRequest, "the file exists");
    // Replacing a file does not add one, so the count is skipped then and a player who already
    // holds 10 files can still overwrite any of them.
    if (!exists) {
        Statement count = call.ctx.db.Prepare("SELECT COUNT(*) FROM files WHERE profile_id = ?");
        count.Bind(call.profileId);
        if (count.Step() && count.Int(0) >= kFilesPerProfile) throw ApiError(413, reason::kTooLarge, "too many files");
    }
    const std::int64_t now = call.ctx.clock.NowMs();
    // OR REPLACE removes an old row only where a uniqueness constraint is hit, so this relies on
    // the table having one over owner, path and file name. The replacement also takes the new
    // shareable flag, so uploading again without it stops the sharing.
    call.ctx.db
        .Prepare("INSERT OR REPLACE INTO files (profile_id, cloud_path, file_name, content, shareable, updated_at) "
                 "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(call.profileId, path, name, Blob{call.request.body}, shareable, now)
        .Run();
    // A file that is not shareable gets an empty downloadUrl, since ServeSharedFile would answer
    // 404 for it.
    return Json{{"fileDetails",
                 {{"cloudPath", path},
                  {"fileName", name},
                  {"fileSize", call.request.body.size()},
                  {"shareable", shareable},
                  {"updatedAt", now},
                  {"downloadUrl", shareable ? DownloadUrl(call.ctx, call.profileId, path, name) : std::string()}}}};
}

// A path without files gives an empty fileList, not an error. Only the content's length is
// selected, so the files themselves are not copied out for a listing.
Json ListFiles(Call& call) {
    const std::string path = fields::Text(call.body, "cloudPath", 64);
    Json list = Json::array();
    Statement statement = call.ctx.db.Prepare(
        "SELECT file_name, length(content), shareable, updated_at FROM files "
        "WHERE profile_id = ? AND cloud_path = ? ORDER BY file_name");
    statement.Bind(call.profileId, path);
    while (statement.Step()) {
        const bool shareable = statement.Int(2) != 0;
        list.push_back({{"cloudPath", path},
                        {"fileName", statement.Text(0)},
                        {"fileSize", statement.Int(1)},
                        {"shareable", shareable},
                        {"updatedAt", statement.Int(3)},
                        {"downloadUrl",
                         shareable ? DownloadUrl(call.ctx, call.profileId, path, statement.Text(0)) : std::string()}});
    }
    return Json{{"fileList", std::move(list)}};
}

}  // namespace

// The path must begin with "/files/", because the prefix is cut off by length without being
// compared. The request carries no player identity here, so the shareable condition in the query
// alone decides what is served.
HttpResponse ServeSharedFile(BackendContext& ctx, const HttpRequest& request) {
    if (request.method != "GET" && request.method != "HEAD") return HttpResponse::Text(405, "use GET");
    // /files/<profile>/<path>/<name>
    std::string_view rest = std::string_view(request.path).substr(std::string_view("/files/").size());
    // For "/files/p1/saves/a.png" the rest is "p1/saves/a.png", the slashes are at 2 and 8, and
    // the parts are "p1", "saves" and "a.png". With fewer than two slashes the answer is 404.
    const auto first = rest.find('/');
    const auto second = first == std::string_view::npos ? first : rest.find('/', first + 1);
    if (second == std::string_view::npos) return HttpResponse::Text(404, "no such file");
    const std::string profile(rest.substr(0, first));
    const std::string path(rest.substr(first + 1, second - first - 1));
    // Everything after the second slash goes into the name. A further slash in it matches no
    // upload, as PlainName allows none, and the parts serve only as query values, not as paths on
    // disk.
    const std::string name(rest.substr(second + 1));
    // This function takes the database lock itself, unlike the Call handlers above. The lock is
    // declared before the statement, so it is released only after the statement is destroyed.
    auto lock = ctx.db.Lock();
    Statement statement = ctx.db.Prepare(
        "SELECT content FROM files WHERE profile_id = ? AND cloud_path = ? AND file_name = ? AND shareable = 1");
    statement.Bind(profile, path, name);
    // A private file and a missing one get the same answer, so the existence of a private file is
    // not revealed.
    if (!statement.Step()) return HttpResponse::Text(404, "no such file");
    HttpResponse response;
    response.contentType = name.ends_with(".png") ? "image/png" : "application/octet-stream";
    response.body = statement.BlobAt(0);
    return response;
}

void RegisterFiles(BackendApi& api) {
    api.Add("file/upload", Upload, true, true);
    api.Add("file/list", ListFiles);
}

}  // namespace server
