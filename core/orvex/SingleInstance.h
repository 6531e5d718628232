#pragma once
// Singleton base for a plain object T exposed as IT: the instance is made with
// T's default constructor on first use, so Instance never gives none, and
// lives for the process; only RecreateInstance replaces it (tests use it to
// start fresh). Derive as `class GameContext : public SingleInstance<GameContext>`.

#include <memory>
#include <type_traits>

namespace Orvex::Utils {

template <class IT, class T = IT>
class SingleInstance {
public:
    static IT& Instance() { return *Holder(); }
    static void RecreateInstance() { Holder() = std::make_unique<T>(); }

protected:
    SingleInstance() = default;

private:
    static std::unique_ptr<T>& Holder() {
        static_assert(std::is_base_of_v<IT, T> || std::is_same_v<IT, T>, "T must be an IT");
        static std::unique_ptr<T> instance = std::make_unique<T>();
        return instance;
    }
};

}  // namespace Orvex::Utils
