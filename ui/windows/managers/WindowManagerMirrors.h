#pragma once
// The two project-wide mirrors of the scenes' window managers.

#include "ui/windows/managers/GameWindowManagerMirror.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
