/*
 * Both upload paths build a key prefix, make a client through MakeClient and delete before they
 * put. UploadDirectory wraps this in a retry loop that scrubs and logs a caught exception and then
 * waits, while UploadFile has no handler of its own. Keys, bucket and region are set at
 * construction and shared by the operations. The service address is chosen per call, and
 * DefaultServiceUrl is read at that moment when the call names none.
 */
#include "devtools/pipeline/BundleS3Uploader.h"

#include "platform/log/Debug.h"
#include "platform/net/ObjectStoreClient.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace devtools {

namespace {

std::string ReplaceAllOf(std::string text, const std::string& what, const std::string& with) {
    // An empty search text matches at every position, so without this return an empty key would
    // make the loop insert its placeholder without end.
    if (what.empty()) return text;
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string ReadBundleFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// An empty region counts as absent, because a setting read from an unset variable arrives as an
// empty string.
BundleS3Uploader::BundleS3Uploader(std::string accessKey, std::string secretKey, std::string bucketName,
                                   std::optional<std::string> region)
    : _accessKey(std::move(accessKey)),
      _secretKey(std::move(secretKey)),
      _bucketName(std::move(bucketName)),
      _region(region && !region->empty() ? *region : DefaultRegion()) {}

void BundleS3Uploader::RealSleep(std::chrono::milliseconds span) { std::this_thread::sleep_for(span); }

std::chrono::milliseconds BundleS3Uploader::RetryDelay(int failedAttempt) {
    long long ms = 1000;
    // The first failure gives 1000 ms, the second 2000 and the fourth 8000. Doubling stops once
    // the limit is reached, so a large attempt number cannot overflow; attempt 7 reaches 64000 and
    // is cut to 60000 below.
    for (int i = 1; i < failedAttempt && ms < 60000; ++i) ms *= 2;
    return std::chrono::milliseconds(std::min<long long>(ms, 60000));
}

// Version "1.2" with platform "Android" gives "1.2/Android/", and with an empty platform "1.2/".
std::string BundleS3Uploader::DirectoryPrefix(const std::string& version, const std::string& platform) {
    return platform.empty() ? version + "/" : version + "/" + platform + "/";
}

std::string BundleS3Uploader::FilePrefix(const std::string& targetDirectory, const std::string& platform) {
    // With neither part given the prefix is empty, so the key is the bare file name.
    if (targetDirectory.empty() && platform.empty()) return {};
    return platform.empty() ? targetDirectory + "/" : targetDirectory + "/" + platform + "/";
}

std::string BundleS3Uploader::Scrubbed(std::string text) const {
    // The secret key goes first: if the access key happened to be part of it, replacing that part
    // first would break the match and leave the rest of the secret in the text.
    text = ReplaceAllOf(std::move(text), _secretKey, "<secret>");
    return ReplaceAllOf(std::move(text), _accessKey, "<access key>");
}

std::unique_ptr<platform::net::ObjectStoreClient> BundleS3Uploader::MakeClient(
    const std::optional<std::string>& serviceUrl) const {
    platform::net::ObjectStoreClient::Options options;
    options.ServiceUrl = serviceUrl ? *serviceUrl : DefaultServiceUrl;
    options.Region = _region;
    // The test reads the address already chosen, so it applies to DefaultServiceUrl as well as to
    // one passed in.
    options.SignPayload = options.ServiceUrl.find("cloudflare") == std::string::npos;
    return std::make_unique<platform::net::ObjectStoreClient>(
        platform::net::ObjectStoreCredentials{_accessKey, _secretKey}, options);
}

void BundleS3Uploader::UploadDirectory(const std::filesystem::path& directoryPath, const std::string& version,
                                       const std::string& platform, const std::optional<std::string>& serviceUrl) {
    const std::string prefix = DirectoryPrefix(version, platform);
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        platform::log::Debug::Log("Upload " + directoryPath.string() + " into " + prefix + " using " + _region + " #" +
                                  std::to_string(attempt));
        try {
            // The client and the file list are made anew inside the try, so a failure to build
            // either, such as a missing folder, also uses up an attempt and is retried.
            auto client = MakeClient(serviceUrl);
            client->DeleteObject(_bucketName, prefix);
            std::vector<platform::net::TransferUtility::Upload> uploads;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(directoryPath)) {
                // The extension is the part from the last dot and is compared case by case, so
                // "a.bundle.manifest" and "a.BUNDLE" are both skipped.
                if (!entry.is_regular_file() || entry.path().extension() != ".bundle") continue;
                // The path below the folder becomes part of the key, and generic_string joins it
                // with forward slashes on Windows too: "levels/a.bundle" under "1.2/Android/"
                // becomes "1.2/Android/levels/a.bundle".
                uploads.push_back(
                    {entry.path(), prefix + std::filesystem::relative(entry.path(), directoryPath).generic_string()});
            }
            // Directory iteration has no specified order; sorting by key gives the transfer the
            // same list order on each attempt.
            std::sort(uploads.begin(), uploads.end(), [](const auto& a, const auto& b) { return a.Key < b.Key; });
            platform::net::TransferUtility transfer(*client, kConcurrentRequests);
            transfer.UploadAll(_bucketName, uploads, "public-read");
            return;
        } catch (const std::exception& error) {
            platform::log::Debug::LogError("Try " + std::to_string(attempt) +
                                           " failed with error: " + Scrubbed(error.what()));
        }
        // No wait follows the last failure, so a call that fails throughout sleeps 1 + 2 + 4 + 8 =
        // 15 seconds in total.
        if (attempt < kAttempts) SleepFor(RetryDelay(attempt));
    }
    // Reached only when no attempt returned; the causes are in the log lines, not in this
    // exception.
    throw std::runtime_error("Can't upload bundles.");
}

void BundleS3Uploader::UploadFile(const std::string& fileName, const std::string& sourceDirectory,
                                  const std::string& targetDirectory, const std::string& platform,
                                  const std::optional<std::string>& serviceUrl) {
    const std::string prefix = FilePrefix(targetDirectory, platform);
    const std::string key = prefix + fileName;
    platform::log::Debug::Log("Upload " + fileName + " from " + sourceDirectory + " into " + prefix + " using " +
                              _region + " with key " + key);
    auto client = MakeClient(serviceUrl);
    client->DeleteObject(_bucketName, key);
    client->PutObject(_bucketName, key, ReadBundleFile(std::filesystem::path(sourceDirectory) / fileName), "public-read");
}

// Works on the default store only, and a caller learns of a failure from the log alone, since the
// exception stops here.
void BundleS3Uploader::DeleteObject(const std::string& key) {
    try {
        MakeClient(std::nullopt)->DeleteObject(_bucketName, key);
    } catch (const std::exception& error) {
        platform::log::Debug::LogError("Fail delete object " + key + " on S3 with error: \"" +
                                       Scrubbed(error.what()) + "\"");
    }
}

}  // namespace devtools
