/*
 * Records nested steps by moving one shared pointer, _context, down the tree on Run and back to
 * the owner on Dispose. It is null when no step is open; otherwise its tree must be held by _root
 * or _separateRoots, or the pointer would dangle.
 */
#include "core/diagnostics/TreeBenchmark.h"

#include "core/runtime/Exceptions.h"

namespace core {

void TreeBenchmark::BenchmarkRunner::Dispose() {
    if (!_open) return;
    // Cleared before anything can throw, so a second call does nothing.
    _open = false;
    _watch.Stop();
    TreeBenchmark::Dispose(*this);
}

Stopwatch TreeBenchmark::Run(std::string_view operationName) {
    if (_context != nullptr) {
        _context = BenchmarkUnit::AddChild(_context, operationName);
    } else {
        std::shared_ptr<BenchmarkUnit> root = BenchmarkUnit::NewRoot(operationName);
        _context = root.get();
        if (_root == nullptr) {
            _root = std::move(root);
        } else {
            _separateRoots.push_back(std::move(root));
        }
    }
    // Started last, so the bookkeeping above is not timed.
    return Stopwatch::StartNew();
}

void TreeBenchmark::Dispose(const BenchmarkRunner& runner) {
    if (_context == nullptr) throw InvalidOperationException("TreeBenchmark.Dispose: no step is open");
    _context->Apply(runner.Elapsed());
    _context = _context->Owner;
    // Separate roots are never returned: once no step is open inside one, it
    // can go.
    if (_context == nullptr) _separateRoots.clear();
}

std::shared_ptr<BenchmarkUnit> TreeBenchmark::Finish(bool topLevel) {
    // The caller shares the live tree, so later steps inside it still appear; null when nothing
    // was recorded.
    if (!topLevel) return _root;
    if (_context != nullptr) {
        throw InvalidOperationException("Invalid usage: unfinished steps detected (last context: '" +
                                        _context->OperationName + "')!");
    }
    _separateRoots.clear();
    return std::exchange(_root, nullptr);
}

void TreeBenchmark::Clear() {
    // _context points into a tree that an open step still needs, so that tree is kept alive.
    if (_context != nullptr) {
        // Steps still open inside the forgotten tree close normally later.
        if (_root != nullptr) _separateRoots.push_back(std::move(_root));
    } else {
        _separateRoots.clear();
    }
    _root = nullptr;
}

}  // namespace core
