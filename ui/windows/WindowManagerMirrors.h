#pragma once
// The two project-wide mirrors of the scenes' window managers.

#include "ui/windows/GameWindowManagerMirror.h"
#include "ui/windows/MenuWindowManagerMirror.h"
