// Saving and loading a full profile: every key of the key table holds a text
// (records a small JSON object), as after a long time of play.

#include "save/PrefsTextSaveStorage.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A profile in which every row of the key table has a value.
save::PrefsTextSaveStorage FullProfile() {
    save::PrefsTextSaveStorage profile(save::NumberCulture::Invariant());
    const std::string record = R"({"Level":12,"Time":95.5,"Name":"a record of a later subsystem","Flags":[1,2,3]})";
    for (const auto& info : save::ProfileKeys()) {
        std::string key = save::KeyText(info.Key, 12);
        if (info.Kind == save::ProfileKeyKind::IdFlag || info.Kind == save::ProfileKeyKind::IdValue ||
            info.Kind == save::ProfileKeyKind::IdCounter) {
            key += "some_id";
        }
        if (info.Type == "bool" || info.Type == "std::int32_t") {
            profile.Data.SetText(key, "12");
        } else if (info.Type == "ELevelType" || info.Type == "EconomyGroup" || info.Type == "GameState") {
            profile.Data.SetText(key, std::string(info.Default.substr(info.Default.find("::") + 2)));
        } else if (info.Type == "std::vector<std::string>") {
            profile.Data.SetText(key, R"({"Value":["one id","another id"]})");
        } else if (info.Type == "List<std::string>") {
            profile.Data.SetText(key, R"({"$type":"List<string>","$value":["one id","another id"]})");
        } else if (info.Type == "double" || info.Type == "float") {
            profile.Data.SetText(key, "3912345678.123456");
        } else if (info.Type.find("string") != std::string_view::npos) {
            profile.Data.SetText(key, "a text value of some length, ünïcödé");
        } else {
            profile.Data.SetText(key, record);
        }
    }
    return profile;
}

void BM_SaveFullProfile(benchmark::State& state) {
    auto profile = FullProfile();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string& json = profile.GetJson();
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["keys"] = static_cast<double>(profile.Data.Storage.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveFullProfile)->Unit(benchmark::kMicrosecond);

void BM_LoadFullProfile(benchmark::State& state) {
    auto source = FullProfile();
    const std::string json = source.GetJson();
    save::PrefsTextSaveStorage profile(save::NumberCulture::Invariant());
    for (auto _ : state) {
        profile.LoadFromJSON(json);
        benchmark::DoNotOptimize(profile.Data.Storage.size());
    }
}
BENCHMARK(BM_LoadFullProfile)->Unit(benchmark::kMicrosecond);

// Every plain typed accessor of the table read once from the full profile.
void BM_ReadEveryTypedKey(benchmark::State& state) {
    auto profile = FullProfile();
    for (auto _ : state) {
#define SAVE_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT) benchmark::DoNotOptimize(profile.GET());
#define SAVE_FLAG(GROUP, GET, SET, KEY, TEXT) benchmark::DoNotOptimize(profile.GET());
#define SAVE_COUNTER(GROUP, GET, INCREASE, KEY, TEXT) benchmark::DoNotOptimize(profile.GET());
#include "save/ProfileKeys.def"
    }
}
BENCHMARK(BM_ReadEveryTypedKey)->Unit(benchmark::kMicrosecond);

}  // namespace
