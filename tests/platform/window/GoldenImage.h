#pragma once
// Compares a drawn image with a golden PNG under tests/fixtures/window/.
// Two pixels match when every channel differs by at most `channelTolerance`;
// the images match when at most `maxMismatchRatio` of the pixels do not.
// With UPDATE_GOLDEN=1 in the environment the golden file is rewritten from
// the canvas instead (and the check passes).

#include "platform/window/OffscreenCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace window_test {

::testing::AssertionResult MatchesGolden(const platform::window::OffscreenCanvas& canvas, const std::string& name,
                                         int channelTolerance = 12, double maxMismatchRatio = 0.01);

}  // namespace window_test
