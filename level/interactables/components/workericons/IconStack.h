#pragma once
// The two sprites of one worker's icon over its home: the enabled look
// (the worker is free) and the disabled look (it is busy). Designer data of
// the worker.

#include <string>

namespace level {

struct IconStack {
    std::string Enable;
    std::string Disable;
};

}  // namespace level
