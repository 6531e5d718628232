#pragma once
// The failures the remote asset system reports through its handles. A
// caller tells them apart by kind: the device's storage (a write to the
// bundle cache failed: full or unwritable), the network (the content server
// unreachable or answering with an error), and a bundle whose bytes are not
// those of the catalog (never stored).

#include <stdexcept>
#include <string>

namespace platform::assets {

class AssetException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StorageException : public AssetException {
public:
    using AssetException::AssetException;
};

class NetworkException : public AssetException {
public:
    using AssetException::AssetException;
};

class IntegrityException : public AssetException {
public:
    using AssetException::AssetException;
};

}  // namespace platform::assets
