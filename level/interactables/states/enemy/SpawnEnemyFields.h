#pragma once
// The throw record both enemy spawners describe to scene documents.

namespace platform::engine {
class FieldVisitor;
}

namespace level {

struct SpawnEnemyAnimation;
void DescribeFields(platform::engine::FieldVisitor& fields, SpawnEnemyAnimation& record);

}  // namespace level
