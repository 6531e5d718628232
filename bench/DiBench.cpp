#include "platform/di/DiContainer.h"

#include <benchmark/benchmark.h>

namespace {

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

class Service final : public IService {
public:
    int Value() const override { return 7; }
};

class Other final {};

}  // namespace

// A single already made, resolved by its interface from a child container
// with a few unrelated bindings: the cost of every lookup a factory or pool does.
static void BM_ResolveBoundSingle(benchmark::State& state) {
    platform::di::DiContainer parent;
    parent.Bind<IService>().To<Service>().AsSingle();
    parent.Bind<Other>().AsSingle();
    parent.Build();
    platform::di::DiContainer child(&parent);
    child.Bind<Other>().WithId("a").AsSingle();
    child.Build();
    child.Resolve<IService>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&child.Resolve<IService>());
    }
}
BENCHMARK(BM_ResolveBoundSingle);

// A plain object with three dependencies, built through its Inject list.
class Consumer {
public:
    using Inject = platform::di::Inject<IService&, Other&, platform::di::Optional<int, 3>>;
    Consumer(IService& service, Other& other, int count) : service(service), other(other), count(count) {}
    IService& service;
    Other& other;
    int count;
};

static void BM_InstantiateWithThreeDependencies(benchmark::State& state) {
    platform::di::DiContainer container;
    container.Bind<IService>().To<Service>().AsSingle();
    container.Bind<Other>().AsSingle();
    container.Build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(container.Instantiate<Consumer>());
    }
}
BENCHMARK(BM_InstantiateWithThreeDependencies);
