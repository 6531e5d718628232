#pragma once
// Marks states that drop resources with settings of their own; the worker only tests for it.

namespace level {

class IResourceDropSettingsProvider {
public:
    virtual ~IResourceDropSettingsProvider() = default;
};

}  // namespace level
