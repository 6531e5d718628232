/*
 * Reads the process's arguments and finds flags by exact, case-sensitive comparison. The forms
 * without a list read the arguments anew on each call and leave the search to the forms that take
 * one.
 */
#include "core/orvex/CommandLineUtils.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/runtime/Exceptions.h"

namespace Orvex::Utils {

std::vector<std::string> CommandLineUtils::GetCommandLineArgs() {
    // A file that cannot be opened reads as empty text, which gives an empty list and no
    // exception.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    std::size_t start = 0;
    // A zero byte ends each argument, so two in a row keep an empty argument in its place.
    for (std::size_t end; (end = all.find('\0', start)) != std::string::npos; start = end + 1) {
        args.push_back(all.substr(start, end - start));
    }
    // Keeps a last argument that has no closing zero byte.
    if (start < all.size()) args.push_back(all.substr(start));
    return args;
}

std::string CommandLineUtils::GetArgument(std::string_view name) {
    const auto args = GetCommandLineArgs();
    return GetArgument(name, args);
}

std::string CommandLineUtils::GetArgument(std::string_view name, std::span<const std::string> args) {
    const std::string flag = "-" + std::string(name);
    const auto it = std::find(args.begin(), args.end(), flag);
    if (it == args.end()) throw core::InvalidOperationException("Can't find argument '" + flag + "' in command line!");
    if (it + 1 == args.end()) throw std::out_of_range("Argument '" + flag + "' has no value in command line");
    // The next argument is returned even if it looks like a flag: with "-a -b", the name "a" gives
    // "-b".
    return *(it + 1);
}

bool CommandLineUtils::IsBatchMode() {
    const auto args = GetCommandLineArgs();
    return IsBatchMode(args);
}

bool CommandLineUtils::IsBatchMode(std::span<const std::string> args) {
    return std::find(args.begin(), args.end(), "-batchmode") != args.end();
}

}  // namespace Orvex::Utils
