#pragma once
// What the pipeline reports of the device, read once per process.

#include <string>

namespace Orvex::Analytics::Custom {

struct PipelineDevice {
    std::string DevicePlatform;
    std::string DeviceType;
    std::string DeviceModel;
    std::string RamMegabytes;
    std::string Cpu;
    std::string VramMegabytes;
    std::string Gpu;
    std::string OsFamily;
    std::string OsName;

    static const PipelineDevice& Current();
};

}  // namespace Orvex::Analytics::Custom
