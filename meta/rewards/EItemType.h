#pragma once
// The kinds of live-event items a level can drop.

namespace meta {

enum class EItemType : int { Key = 0 };

}  // namespace meta
