#pragma once
// Random numbers come from an injectable source so tests can seed them.
// Integers are uniform in [a, b), floats in [a, b].

#include <cstdint>
#include <memory>
#include <random>

namespace platform::random {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in [0, n); 0 for n == 0. Throws std::invalid_argument for n < 0.
    virtual int Next(int n) = 0;
    // Uniform in [min, max); min when max <= min.
    virtual int Range(int min, int max) = 0;
    // Uniform in [min, max].
    virtual float Range(float min, float max) = 0;
    // Uniform in [0, 1].
    virtual float Value() = 0;
};

// A deterministic source: the same seed gives the same sequence on every run.
class SeededRandom final : public IRandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 0x5eedULL) : _engine(seed) {}
    int Next(int n) override;
    int Range(int min, int max) override;
    float Range(float min, float max) override;
    float Value() override;
    void Reseed(std::uint64_t seed) { _engine.seed(seed); }

private:
    std::mt19937_64 _engine;
};

// The host's global generator. Tests replace it with a seeded source
// (ScopedGlobalRandom) and get the default back afterwards.
class GlobalRandom {
public:
    static IRandomSource& Get();
    // nullptr restores a fresh default source. Returns the previous one.
    static std::shared_ptr<IRandomSource> Set(std::shared_ptr<IRandomSource> source);
    // A generator of its own, seeded once from the global one (so a seeded
    // global source makes it reproducible too).
    static std::unique_ptr<SeededRandom> Fork();
};

class ScopedGlobalRandom {
public:
    explicit ScopedGlobalRandom(std::shared_ptr<IRandomSource> source)
        : _previous(GlobalRandom::Set(std::move(source))) {}
    explicit ScopedGlobalRandom(std::uint64_t seed) : ScopedGlobalRandom(std::make_shared<SeededRandom>(seed)) {}
    ~ScopedGlobalRandom() { GlobalRandom::Set(std::move(_previous)); }
    ScopedGlobalRandom(const ScopedGlobalRandom&) = delete;
    ScopedGlobalRandom& operator=(const ScopedGlobalRandom&) = delete;

private:
    std::shared_ptr<IRandomSource> _previous;
};

}  // namespace platform::random
