#pragma once
// Whether the device has room for downloads, as the sale art asks before
// storing a picture. FreeSpaceManager answers it.

namespace online {

class IFreeSpaceManager {
public:
    virtual ~IFreeSpaceManager() = default;
    // More than 10 MB free (a query that fails counts as room).
    virtual bool IsAviabilityFreeSpace() const = 0;
};

}  // namespace online
