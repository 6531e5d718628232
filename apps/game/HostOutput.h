#pragma once
// The program's host output: the stderr handler, told the game log's level
// names, so a line of the log ("[Info] ...") carries one severity tag, not
// the host's in front of its own. The program installs it before anything
// logs; a test that records the host logger keeps its own handler.

namespace apps::game {

void UseGameHostOutput();

}  // namespace apps::game
