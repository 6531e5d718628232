#pragma once
// What the pack facade asks about the downloads running.

namespace online {

class ILoader {
public:
    virtual ~ILoader() = default;
    // 0 to 1, of the downloads running.
    virtual float GetDownloadProgress() = 0;
    // Megabytes of the downloads running.
    virtual float GetDownloadSize() = 0;
    virtual bool IsLoadingLevelPack() = 0;
    virtual bool IsLoadingCurrentLevelPack(int level) = 0;
    // Milliseconds of the running download.
    virtual double GetPackDownloadTime() = 0;
};

}  // namespace online
