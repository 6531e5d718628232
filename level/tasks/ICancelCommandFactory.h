#pragma once
// Makes the cancel command of a type (Part of the task system); the shell
// only asks for Move commands and ignores the result.

#include <any>
#include <vector>

namespace level {

enum class ECancelCommandType : int { Task = 0, Move = 1, Hold = 2, ManyWorker = 3, AdditionalWorker = 4, Uncancel = 5 };

class ICancelCommandFactory {
public:
    virtual ~ICancelCommandFactory() = default;
    // For Move the only argument is the worker (level::IWorker*) sent walking.
    virtual void Create(ECancelCommandType type, std::vector<std::any> args) = 0;
};

}  // namespace level
