#pragma once
// The delivery record the super van and its sub-level handler describe to
// scene documents.

namespace platform::engine {
class FieldVisitor;
}

namespace level {

struct SuperVanResourcesSettings;
void DescribeFields(platform::engine::FieldVisitor& fields, SuperVanResourcesSettings& record);

}  // namespace level
