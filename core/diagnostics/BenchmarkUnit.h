#pragma once
// One node of the benchmark tree: a step's name, its parent, its child steps
// in order of first appearance (steps of one name under one parent share a
// node) and the elapsed time of every call.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/TimeSpan.h"

namespace core {

class BenchmarkUnit {
public:
    BenchmarkUnit(std::string operationName, BenchmarkUnit* owner);

    // The node for the step `operationName` inside `context`: its existing
    // child of that name, else a new child. Without a context, a new root
    // that the caller owns.
    static BenchmarkUnit* AddChild(BenchmarkUnit* context, std::string_view operationName);
    static std::unique_ptr<BenchmarkUnit> NewRoot(std::string_view operationName);

    void Apply(TimeSpan elapsed) { Calls.push_back(elapsed); }

    std::string OperationName;
    BenchmarkUnit* Owner;
    std::vector<std::unique_ptr<BenchmarkUnit>> Childs;
    std::vector<TimeSpan> Calls;
};

}  // namespace core
