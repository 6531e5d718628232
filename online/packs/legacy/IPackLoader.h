#pragma once
// A loader of older level packs: a queue worked off one pack at a time.

namespace online {

class LevelPack;

class IPackLoader {
public:
    virtual ~IPackLoader() = default;
    // Queues the pack; an idle loader starts on it at once.
    virtual void Load(LevelPack& pack) = 0;
    // Takes the pack out of the queue; the head's work stops and the next starts.
    virtual void Remove(LevelPack& pack) = 0;
    virtual float GetDownloadProgress() = 0;
    virtual bool IsLoading() = 0;
};

}  // namespace online
