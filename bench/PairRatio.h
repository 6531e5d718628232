#pragma once
// Side-by-side benchmarks: `<name>/ours` and `<name>/peer` run in one
// executable, and the peer line carries ratio = ours / peer (wall time per
// iteration of the last run of each side) and cpu_ratio (this thread's CPU
// time, steadier on a loaded machine; it leaves out waits such as a disk
// sync), so the ratios come from one run. Register ours before peer.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <string>

namespace bench_pairs {

class PairTimer {
public:
    explicit PairTimer(benchmark::State& state)
        : _state(state), _begin(std::chrono::steady_clock::now()), _cpuBegin(ThreadCpuNs()) {}
    // Call after the loop: records the time per iteration under `pair`.
    void Finish(const std::string& pair, bool ours) {
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - _begin;
        const double iterations = _state.iterations() > 0 ? static_cast<double>(_state.iterations()) : 1.0;
        Times& times = Pairs()[pair];
        (ours ? times.oursWall : times.peerWall) = spent.count() / iterations;
        (ours ? times.oursCpu : times.peerCpu) = (ThreadCpuNs() - _cpuBegin) / iterations;
        if (ours || times.oursWall <= 0.0) return;
        if (times.peerWall > 0.0) _state.counters["ratio"] = times.oursWall / times.peerWall;
        if (times.peerCpu > 0.0) _state.counters["cpu_ratio"] = times.oursCpu / times.peerCpu;
        _state.counters["cpu_over_peer_us"] = (times.oursCpu - times.peerCpu) / 1000.0;
    }

private:
    struct Times {
        double oursWall = 0.0, peerWall = 0.0, oursCpu = 0.0, peerCpu = 0.0;
    };
    static std::map<std::string, Times>& Pairs() {
        static std::map<std::string, Times> pairs;
        return pairs;
    }
    static double ThreadCpuNs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    }

    benchmark::State& _state;
    std::chrono::steady_clock::time_point _begin;
    double _cpuBegin;
};

}  // namespace bench_pairs
