#pragma once
// The handler the log installs in the host logger: it sees every message of
// the process. Save hands the recent lines to the support log, Send also the
// errors; what a handler keeps is its own affair.

#include "platform/log/Debug.h"

namespace core {

class ICustomLogHandler : public platform::log::ILogHandler {
public:
    virtual void Save() = 0;
    virtual void Send() = 0;
};

}  // namespace core
