#pragma once
// A cancel command was made. Declared by CancelManagerInstaller.

#include <memory>

namespace level {

class CancelCommand;

struct CancelCommandCreatedSignal {
    std::shared_ptr<level::CancelCommand> CancelCommand;
};

}  // namespace level
