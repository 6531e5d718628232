/*
 * The constructor wires the services in dependency order, bus signals first, then the log, then
 * the localisation that takes both, and the destructor takes them down in reverse after the
 * scenes. Tests read the effects back from played, which collects clips in the order they were
 * fired, and from Logged.
 */
#pragma once
// A host with the pieces the interface components are injected with: a
// signal bus with the interface signals declared, a QA log (every level
// passes) recorded line by line, and a localisation system over two small
// languages (Russian current, English default).

#include "app/input/InputSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioSignals.h"
#include "platform/signals/SignalBus.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/HostFixture.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui_test {

class UiFixture : public test_support::HostFixture {
protected:
    using Params = app::LocalizationSystem::LocalizationAssetParams;

    UiFixture() {
        bus.DeclareSignal<app::LocalizationChangedSignal>();
        bus.DeclareSignal<app::InputUIBlockedSignal>();
        bus.DeclareSignal<app::InputUIUnblockedSignal>();
        bus.DeclareSignal<fx::UIAudioPlaySignal>();
        // The callback captures this, so the token is kept as a member; declared after bus, it is
        // destroyed before it.
        sounds = bus.Subscribe<fx::UIAudioPlaySignal>(
            [this](const fx::UIAudioPlaySignal& signal) { played.push_back(signal.AudioClip); });
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        // The tables differ on purpose-made keys: "blank" is present but empty in Russian and
        // absent in English, while "en.only" is absent in Russian.
        localization.emplace(core::ELanguage::EN,
                             std::vector<Params>{Asset("ru", {{"title", "Заголовок"}, {"score", "{0} очков"},
                                                              {"blank", ""}, {"fallback", "Запасной"}}),
                                                 Asset("en", {{"title", "Title"}, {"score", "{0} points"},
                                                              {"en.only", "English only"}, {"fallback", "Fallback"}})},
                             bus, &*logSystem, nullptr);
    }
    // Scenes go first, while the services their components were given still exist. Localisation
    // holds a pointer to the log system, so it is reset before it.
    ~UiFixture() override {
        DestroyScenes();
        localization.reset();
        logSystem.reset();
    }

    // Splits the pairs into two parallel lists: {"title", "Title"} as the first pair becomes
    // Keys[0] and Values[0]. Duplicate keys are kept as given.
    static Params Asset(std::string id, std::vector<std::pair<std::string, std::string>> texts) {
        Params params;
        params.Asset.Id = std::move(id);
        for (auto& [key, value] : texts) {
            params.Asset.Keys.push_back(key);
            params.Asset.Values.push_back(value);
        }
        return params;
    }

    // Matches a part of a line, so "score" finds "no score here". An empty string matches as soon
    // as one line is recorded.
    bool Logged(const std::string& line) const {
        for (const std::string& logged : log.Lines()) {
            if (logged.find(line) != std::string::npos) return true;
        }
        return false;
    }

    app_test::RecordedLog log;
    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken sounds;
    std::vector<fx::AudioUIHandler::EUIAudioClip> played;
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    std::optional<app::LocalizationSystem> localization;
};

}  // namespace ui_test
