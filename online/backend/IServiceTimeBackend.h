#pragma once
// The backend's clock, as the server-time query needs it: BackendManager's
// GetNtpTime runs the cloud script "service_time" (no arguments) once the
// backend connection is ready and resolves with the script's raw JSON reply,
// {"status": n, "data": {"response": {"data": "<ms since 1970 UTC>"},
// "success": b}}; it rejects with the backend's failure when the connection
// or the script fails. Settled on the main thread.

#include <string>

#include "platform/promise/Promise.h"

namespace online {

class IServiceTimeBackend {
public:
    virtual ~IServiceTimeBackend() = default;
    virtual platform::promise::Promise<std::string> GetNtpTime() = 0;
};

}  // namespace online
