#pragma once
// The fullest profile the backend benches send: every row of the key table
// holds a value (a text for the string rows, a JSON record for the rest).

#include "save/ISaveStorage.h"
#include "save/ProfileKeys.h"

#include <string>
#include <string_view>

namespace bench_pairs {

inline void FillFullestProfile(save::ISaveStorage& profile) {
    const std::string record = R"({"Level":12,"Time":95.5,"Name":"a record of a later subsystem","Flags":[1,2,3]})";
    for (const auto& info : save::ProfileKeys()) {
        std::string key = save::KeyText(info.Key, 12);
        if (info.Kind == save::ProfileKeyKind::IdFlag || info.Kind == save::ProfileKeyKind::IdValue ||
            info.Kind == save::ProfileKeyKind::IdCounter) {
            key += "some_id";
        }
        profile.Data.SetText(key, info.Type.find("string") != std::string_view::npos ? "a text value, ünïcödé" : record);
    }
}

}  // namespace bench_pairs
