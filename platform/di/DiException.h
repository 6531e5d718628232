#pragma once
// A broken composition: a missing, ambiguous or circular dependency, a binding
// that cannot make its objects, an installer that fails, misuse of a factory
// or pool. The message names the types involved (their TypeName), and for a
// missing dependency both the wanted type and the type being built.

#include <stdexcept>

namespace platform::di {

class DiException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::di
