#pragma once
// A process-wide recorder of nested timed steps.
//
// Protocol: Run opens a step inside the open one (a top-level step starts a
// root; the first root since the last Finish(true) or Clear is the tree that
// Finish returns, later top-level steps go to separate roots it does not
// return) and hands back a started stopwatch; Dispose of a BenchmarkRunner
// closes the innermost open step with its time. Call does both around a
// callable, closing the step also when the callable throws. Steps must be
// opened and closed on one thread in nested order.

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/diagnostics/BenchmarkUnit.h"
#include "core/time/Stopwatch.h"

namespace core {

class TreeBenchmark {
public:
    // The watch of one open step; disposing it (explicitly or when it goes
    // out of scope) stops the watch and closes the step, once.
    class BenchmarkRunner {
    public:
        explicit BenchmarkRunner(Stopwatch watch) : _watch(watch) {}
        BenchmarkRunner(BenchmarkRunner&& other) noexcept : _watch(other._watch), _open(std::exchange(other._open, false)) {}
        BenchmarkRunner& operator=(BenchmarkRunner&&) = delete;
        BenchmarkRunner(const BenchmarkRunner&) = delete;
        ~BenchmarkRunner() {
            try {
                if (_open) Dispose();
            } catch (...) {
                // Closing a step never throws out of a destructor.
            }
        }

        TimeSpan Elapsed() const { return _watch.Elapsed(); }
        void Dispose();

    private:
        Stopwatch _watch;
        bool _open = true;
    };

    static Stopwatch Run(std::string_view operationName);

    template <class F>
    static auto Call(std::string_view operationName, F&& func) -> std::invoke_result_t<F&> {
        BenchmarkRunner runner(Run(operationName));
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            std::invoke(func);
            runner.Dispose();
        } else {
            auto result = std::invoke(func);
            runner.Dispose();
            return result;
        }
    }

    // Closes the innermost open step with the runner's time.
    static void Dispose(const BenchmarkRunner& runner);

    // false: the tree so far (it stays recorded). true: takes the tree away;
    // throws InvalidOperationException while a step is open.
    static std::shared_ptr<BenchmarkUnit> Finish(bool topLevel);
    static void Clear();

private:
    static inline BenchmarkUnit* _context = nullptr;
    static inline std::shared_ptr<BenchmarkUnit> _root;
    // Roots that Finish does not return (later top-level steps, or a tree
    // cleared while a step was open): alive only while a step is open.
    static inline std::vector<std::shared_ptr<BenchmarkUnit>> _separateRoots;
};

}  // namespace core
