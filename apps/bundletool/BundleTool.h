#pragma once
// The commands of the bundle tool (argv without the program name):
//
//   upload (--content DIR | --dir DIR) --version V [--platform P] [--url URL]
//       builds the content folder's bundles (or takes a built folder) and
//       uploads its "*.bundle" files under "V/[P/]"; the keys and the bucket
//       come from the environment (BuildManagerSettings), the store's
//       address from --url or BUNDLE_STORE_URL.
//   atlas --out DIR --name NAME [--max N] [--padding N] (FILE.png | DIR)...
//       packs the images (a folder: its PNG files, sorted by path) into
//       pages of at most N pixels (2048) with a margin (2) and writes them.
//
// Exit status 0 on success, 1 when the work fails, 2 for bad arguments.

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace bundletool {

// `sleep` passes the waits between upload attempts (the thread's sleep when empty).
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
        std::function<void(std::chrono::milliseconds)> sleep = {});

}  // namespace bundletool
