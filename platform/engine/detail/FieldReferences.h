#pragma once
// Engine-internal: where the references that components read go while a
// document is built, and the default reading of described fields.

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class Component;
class FieldReferenceSink;
}  // namespace platform::engine

namespace platform::engine::detail {

// While it lives, references read through Component::ReadFields go to `sink`
// (the document builder binds them once its objects exist). Nests.
class ScopedReferenceSink {
public:
    explicit ScopedReferenceSink(FieldReferenceSink& sink);
    ~ScopedReferenceSink();
    ScopedReferenceSink(const ScopedReferenceSink&) = delete;
    ScopedReferenceSink& operator=(const ScopedReferenceSink&) = delete;

private:
    FieldReferenceSink* _previous;
};

// Component::ReadFields' default: the described fields, unknown members refused.
void ReadDescribedFields(Component& component, const nlohmann::json& fields);

}  // namespace platform::engine::detail
