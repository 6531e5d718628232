#pragma once
// The backend client's configuration, the installer asset
// content/settings/BackendClientSettings.json: the server's base address
// (https, or http to this machine only) and the time-out of one request in
// whole seconds.
//
//   {"ServerUrl": "http://127.0.0.1:8640", "RequestTimeoutSeconds": 15}

#include <string>

namespace online {

struct BackendClientSettings {
    std::string ServerUrl;
    int RequestTimeoutSeconds = 15;
};

// The asset "BackendClientSettings"; an unreadable one gives a client without
// an address (every call fails), logged.
BackendClientSettings LoadBackendClientSettings();

}  // namespace online
