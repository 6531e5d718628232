#pragma once
// The colour of an outline: green when tapping the object makes sense now,
// red when it lacks resources. (FXOutline::EOutlineType; at namespace level
// so the icon locator can declare it.)

namespace fx {

enum class EOutlineType : int { Red = 0, Green = 1 };

}  // namespace fx
