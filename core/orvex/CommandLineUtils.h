#pragma once
// The process's command-line arguments (from /proc/self/cmdline, the program
// name first). The forms taking `args` read a given list instead.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Utils {

class CommandLineUtils {
public:
    static std::vector<std::string> GetCommandLineArgs();

    // The argument after the first one equal to "-" + name. Throws
    // core::InvalidOperationException "Can't find argument '-name' in command
    // line!" when there is none, and std::out_of_range when the flag is last.
    static std::string GetArgument(std::string_view name);
    static std::string GetArgument(std::string_view name, std::span<const std::string> args);

    static bool IsBatchMode();
    static bool IsBatchMode(std::span<const std::string> args);
};

}  // namespace Orvex::Utils
