#pragma once
// Uploads built bundles into an object store bucket for the content server.
// UploadDirectory sends every "*.bundle" of a folder tree under
// "<version>/[<platform>/]" (at most 5 requests at once, public-read), in
// up to 5 attempts that wait 1 s, then twice as long each time (60 s at
// most), and throws "Can't upload bundles." after the fifth failure.
// UploadFile sends one file in one attempt and lets its failure through;
// DeleteObject only logs a failure. Each attempt removes the object named by
// the prefix (or the key) first. Lines go to the debug console; none holds
// the secret key or a signature (a failure's text is scrubbed of both keys).
//
// The keys come from the caller (BuildManagerSettings reads them from the
// environment); with no service address the store at `DefaultServiceUrl`
// is used. An address containing "cloudflare" turns payload signing off.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::net {
class ObjectStoreClient;
}

namespace devtools {

class BundleS3Uploader {
public:
    using Sleep = std::function<void(std::chrono::milliseconds)>;
    static constexpr int kAttempts = 5;
    static constexpr int kConcurrentRequests = 5;

    BundleS3Uploader(std::string accessKey, std::string secretKey, std::string bucketName,
                     std::optional<std::string> region = std::nullopt);

    void UploadDirectory(const std::filesystem::path& directoryPath, const std::string& version,
                         const std::string& platform, const std::optional<std::string>& serviceUrl = std::nullopt);
    void UploadFile(const std::string& fileName, const std::string& sourceDirectory, const std::string& targetDirectory,
                    const std::string& platform, const std::optional<std::string>& serviceUrl = std::nullopt);
    void DeleteObject(const std::string& key);

    static std::string DirectoryPrefix(const std::string& version, const std::string& platform);
    static std::string FilePrefix(const std::string& targetDirectory, const std::string& platform);
    static std::string DefaultRegion() { return "local-1"; }

    // The store used when an operation names none.
    std::string DefaultServiceUrl;
    // How the wait between attempts passes (tests hand in a fake).
    Sleep SleepFor = &RealSleep;
    // The waits between attempts: 1 s doubling, 60 s at most.
    static std::chrono::milliseconds RetryDelay(int failedAttempt);

private:
    static void RealSleep(std::chrono::milliseconds span);
    std::string Scrubbed(std::string text) const;
    std::unique_ptr<platform::net::ObjectStoreClient> MakeClient(const std::optional<std::string>& serviceUrl) const;

    std::string _accessKey;
    std::string _secretKey;
    std::string _bucketName;
    std::string _region;
};

}  // namespace devtools
