/*
 * Creates the nodes of the benchmark tree and finds them again by name; parents own their
 * children, and the Owner pointer back up is null at a root.
 */
#include "core/diagnostics/BenchmarkUnit.h"

#include "core/runtime/Exceptions.h"

namespace core {

BenchmarkUnit::BenchmarkUnit(std::string operationName, BenchmarkUnit* owner)
    : OperationName(std::move(operationName)), Owner(owner) {}

std::unique_ptr<BenchmarkUnit> BenchmarkUnit::NewRoot(std::string_view operationName) {
    return std::make_unique<BenchmarkUnit>(std::string(operationName), nullptr);
}

BenchmarkUnit* BenchmarkUnit::AddChild(BenchmarkUnit* context, std::string_view operationName) {
    if (context == nullptr) throw InvalidOperationException("BenchmarkUnit.AddChild: a root has no parent; use NewRoot");
    for (const auto& child : context->Childs) {
        if (child->OperationName == operationName) return child.get();
    }
    // Nodes sit behind unique_ptr, so pointers already given out stay valid when the vector grows.
    context->Childs.push_back(std::make_unique<BenchmarkUnit>(std::string(operationName), context));
    return context->Childs.back().get();
}

}  // namespace core
