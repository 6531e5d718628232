#pragma once
// The device's identifier as the game sees it (the engine's
// Application::deviceUniqueIdentifier, set by the program at start).
//
// On Linux it comes from the machine id (the first readable file of
// `machineIdFiles`: 32 hexadecimal digits, optionally followed by a line
// break). The machine id itself is never handed out: the identifier is an
// application-specific digest of it (HMAC-SHA256 keyed by the machine id over
// the application identifier, its first 16 bytes as 32 lower-case
// hexadecimal digits), so the same machine gives the same text to this game
// on every run, and a different one to any other application. Empty when no
// machine id can be read. Tests set the engine's identifier directly.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform::os {

std::span<const std::filesystem::path> DefaultMachineIdFiles();

// The machine id's 32 digits (lower case) from the first file that holds a
// well-formed one; empty when none does.
std::string ReadMachineId(std::span<const std::filesystem::path> machineIdFiles = DefaultMachineIdFiles());

// The application-specific identifier of a well-formed machine id; empty for
// one that is not 32 hexadecimal digits.
std::string AppSpecificIdentifier(std::string_view machineId, std::string_view applicationId);

// ReadMachineId, then AppSpecificIdentifier.
std::string DeviceUniqueIdentifier(std::string_view applicationId,
                                   std::span<const std::filesystem::path> machineIdFiles = DefaultMachineIdFiles());

}  // namespace platform::os
