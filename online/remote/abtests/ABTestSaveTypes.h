#pragma once
// How running tests are kept in the profile: each list under its structured
// type name ("IABTest[]", "IABCTest[]", "IMultipleTest[]"), each entry with
// its concrete kind's name and all its data fields (the start handlers are
// code and are not kept). Only the kinds listed in ABTestSaveTypes.cpp can be
// read back: a profile (which a cloud save may replace) naming any other
// kind makes its whole list unreadable, never a type of its choosing.

#include "online/remote/abtests/IABCTest.h"
#include "online/remote/abtests/IABTest.h"
#include "online/remote/abtests/IMultipleTest.h"
#include "save/codecs/PolymorphicTypes.h"
#include "save/codecs/StructuredType.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

template <>
struct save::StructuredType<std::vector<std::shared_ptr<online::IABTest>>> {
    static constexpr std::string_view Name = "IABTest[]";
};
template <>
struct save::StructuredType<std::vector<std::shared_ptr<online::IABCTest>>> {
    static constexpr std::string_view Name = "IABCTest[]";
};
template <>
struct save::StructuredType<std::vector<std::shared_ptr<online::IMultipleTest>>> {
    static constexpr std::string_view Name = "IMultipleTest[]";
};

template <>
struct save::PolymorphicTypes<online::IABTest> {
    static constexpr std::string_view BaseName = "IABTest";
    static std::span<const save::PolymorphicType<online::IABTest>> Types();
};
template <>
struct save::PolymorphicTypes<online::IABCTest> {
    static constexpr std::string_view BaseName = "IABCTest";
    static std::span<const save::PolymorphicType<online::IABCTest>> Types();
};
template <>
struct save::PolymorphicTypes<online::IMultipleTest> {
    static constexpr std::string_view BaseName = "IMultipleTest";
    static std::span<const save::PolymorphicType<online::IMultipleTest>> Types();
};
