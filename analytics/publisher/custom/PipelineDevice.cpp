/*
 * Gathers the device description from uname, sysconf and /proc/cpuinfo on the first call of
 * Current and keeps it for the process. A source that cannot be read leaves a fixed fallback text
 * instead of an error.
 */
#include "analytics/publisher/custom/PipelineDevice.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/engine/host/Application.h"

namespace Orvex::Analytics::Custom {
namespace {

// Takes the first matching line, so the first processor listed stands for all. A file that cannot
// be opened gives no lines and ends in the fallback.
std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            if (auto colon = line.find(':'); colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                return value;
            }
        }
    }
    return "Unknown";
}

// Drops the fraction: 2799.998 becomes "2799". std::stod throws on text that is no number; Current
// catches that and keeps "0".
std::string CpuMegahertz() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("cpu MHz", 0) == 0) {
            if (auto colon = line.find(':'); colon != std::string::npos) {
                return std::to_string(static_cast<long>(std::stod(line.substr(colon + 1))));
            }
        }
    }
    return "0";
}

}  // namespace

const PipelineDevice& PipelineDevice::Current() {
    static const PipelineDevice device = [] {
        PipelineDevice d;
        d.DevicePlatform = platform::engine::Application::platform();
        d.DeviceType = "Desktop";
        utsname name{};
        const bool named = uname(&name) == 0;
        d.DeviceModel = named ? std::string(name.machine) : "Unknown";
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGE_SIZE);
        // Dividing before multiplying keeps the product small. With 4194304 pages of 4096 bytes:
        // 4096 * 4096 / 1024 = 16384 MB.
        d.RamMegabytes = std::to_string(pages > 0 && pageSize > 0 ? (pages / 1024) * pageSize / 1024 : 0);
        std::string mhz = "0";
        try {
            mhz = CpuMegahertz();
        } catch (...) {
        }
        d.Cpu = CpuModel() + "; " + mhz + " MHz; x" + std::to_string(std::thread::hardware_concurrency());
        d.VramMegabytes = "0";
        d.Gpu = "Unknown; Unknown; v0; Null";
        d.OsFamily = "Linux";
        d.OsName = named ? std::string(name.sysname) + " " + name.release : "Linux";
        return d;
    }();
    return device;
}

}  // namespace Orvex::Analytics::Custom
