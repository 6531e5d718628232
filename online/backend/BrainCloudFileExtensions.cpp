/*
 * Sends the player's picture to the backend and finds its address again. Both methods use the same
 * cloud path and file name, so the lookup finds what the upload stored. The upload checks the
 * local file before it makes any request, and the lookup searches the returned list for the first
 * matching entry with a text address.
 */
#include "online/backend/BrainCloudFileExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudCall.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

constexpr const char* kCloudPath = "avatar";
constexpr const char* kFileName = "avatar.png";

}  // namespace

Promise<void> BrainCloudFileExtensions::AvatarUploadPromise(BackendClient& client, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Promise<void>::Rejected(std::runtime_error("The picture " + path + " cannot be read"));
    std::string bytes;
    // One byte more than the limit is asked for, so an oversized file shows itself without being
    // read whole. A file of exactly 1048576 bytes gives that count and passes; a larger one gives
    // 1048577 and is refused below.
    bytes.resize(kMaxAvatarBytes + 1);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kMaxAvatarBytes) {
        return Promise<void>::Rejected(std::runtime_error("The picture " + path + " is larger than 1 MiB"));
    }
    if (bytes.empty()) return Promise<void>::Rejected(std::runtime_error("The picture " + path + " is empty"));
    const std::string operation = std::string("file/upload?cloudPath=") + kCloudPath + "&cloudFilename=" + kFileName +
                                  "&shareable=true&replaceIfExists=true";
    return BrainCloudCallPromise(client, operation, std::move(bytes)).Then([](const std::string&) {});
}

Promise<std::string> BrainCloudFileExtensions::AvatarGetURLPromise(BackendClient& client) {
    const std::string body = nlohmann::json({{"cloudPath", kCloudPath}}).dump();
    return BrainCloudCallPromise(client, "file/list", body).Then([](const std::string& reply) {
        const auto json = BcResponseParser::ReadReply(reply);
        // A reply that is no object yields the end iterator, so the next test covers both that
        // case and a missing "data".
        const auto data = json.is_object() ? json.find("data") : json.end();
        if (data != json.end() && data->is_object()) {
            const auto files = data->find("fileList");
            if (files != data->end() && files->is_array()) {
                for (const auto& file : *files) {
                    if (!file.is_object() || file.value("fileName", std::string()) != kFileName) continue;
                    const auto url = file.find("downloadUrl");
                    if (url != file.end() && url->is_string()) return url->get<std::string>();
                }
            }
        }
        throw BcResponseParseException("The file list has no address of avatar.png");
    });
}

}  // namespace online
