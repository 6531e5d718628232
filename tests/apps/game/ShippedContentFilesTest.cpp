// Every picture, font and sound the shipped content names is a file that
// decodes: a name without one would be drawn as a box of its colour, a text
// in the fallback font, a sound not at all. The names are read from the
// documents (scenes, templates, level scenes, installer records, level
// records) and from the clip families the audio handlers load by enumeration.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "core/text/EnumInfo.h"
#include "fx/audio/AudioUIHandler.h"
#include "level/tasks/records/EResourceType.h"
#include "platform/audio/AudioClipDecoder.h"
#include "platform/image/ImageDecoder.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Where each name was met, for the failure message.
using Names = std::map<std::string, std::set<std::string>>;

struct Referenced {
    Names sprites;   // content/textures/<name>.png
    Names fonts;     // content/fonts/<name>.ttf
    Names clips;     // content/bundles/Assets/Audio/Content/<name>.wav
    Names goalIcons; // content/resources/Icons/Goals/<icon>.png and content/resources/<icon>.png
    Names resources; // content/resources/Icons/Resources/<type>.png
};

// A field that names a sprite: "sprite", "Sprite", "SpriteImage",
// "BackGroundSprite", "_infoSprites", "CoinIcon", "BriefingIcons",
// "WindowBackground", ... The
// values of reference fields ("_iconImage", "CompleteIcon") are scene paths
// with a '/', and "SpriteType" is an enumeration.
bool NamesSprites(const std::string& key) {
    const std::string lower = Lower(key);
    if (lower == "spritetype") return false;
    if (lower.find("sprite") != std::string::npos) return true;
    if (lower.ends_with("icon") || lower.ends_with("icons")) return true;
    // A skin's "WindowBackground" and "CloseImage"; "_backgroundImage" is a reference.
    return !key.starts_with("_") && (lower.ends_with("background") || lower.ends_with("image"));
}

void AddSprite(Referenced& found, const nlohmann::json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (!name.empty() && name.find('/') == std::string::npos) found.sprites[name].insert(where);
    } else if (value.is_array()) {
        for (const auto& item : value) AddSprite(found, item, where);
    }
}

void Walk(Referenced& found, const nlohmann::json& node, const std::string& where) {
    if (node.is_array()) {
        for (const auto& item : node) Walk(found, item, where);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        if (NamesSprites(key)) AddSprite(found, value, where + " " + key);
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            if (text.starts_with("Fonts/")) found.fonts[text.substr(6)].insert(where + " " + key);
            if (key == "NameClip" && !text.empty()) found.clips["Ambients/" + text].insert(where);
            if ((key == "MenuMusic" || key.ends_with("Sound")) && !text.empty()) found.clips[text].insert(where + " " + key);
        }
        if (key == "GameplayMusic") {
            for (const auto& track : value) found.clips[track.get<std::string>()].insert(where + " " + key);
        }
        // A renderer's picture: "material": {"properties": {"_MainTex": {"texture": name}}}.
        if (key == "texture" && value.is_string()) found.sprites[value.get<std::string>()].insert(where + " material");
        if (key == "GoalDefinitions") {
            for (const auto& goal : value) {
                std::istringstream lines(goal.get<std::string>());
                for (std::string line; std::getline(lines, line);) {
                    if (line.starts_with("icon=")) found.goalIcons[line.substr(5)].insert(where);
                    if (line.starts_with("resource=")) {
                        const auto type = core::EnumFromName<level::EResourceType>(line.substr(9), true);
                        ASSERT_TRUE(type.has_value()) << where << ": " << line;
                        found.resources[core::EnumToString(*type)].insert(where);
                    }
                }
            }
        }
        Walk(found, value, where);
    }
}

Referenced FromContent() {
    Referenced found;
    const fs::path content = test_support::ContentDir();
    for (const char* folder : {"scenes", "prefabs", "packs", "settings"}) {
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string where = fs::relative(entry.path(), content).string();
            Walk(found, nlohmann::json::parse(Read(entry.path())), where);
        }
    }
    // The families the handlers ask for by enumeration.
    for (const auto clip : core::EnumValues<fx::AudioUIHandler::EUIAudioClip>())
        found.clips["Other/" + core::EnumToString(clip)].insert("AudioUIHandler");
    for (const auto type : core::EnumValues<core::BonusType>())
        found.clips["Other/Bonus/" + core::EnumToString(type)].insert("AudioBonusBoosterHandler");
    for (const auto type : core::EnumValues<core::BoosterType>())
        found.clips["Other/Booster/" + core::EnumToString(type)].insert("AudioBonusBoosterHandler");
    return found;
}

std::string Missing(const Names& names, const std::function<bool(const std::string&)>& ships) {
    std::string missing;
    for (const auto& [name, places] : names) {
        if (!ships(name)) missing += "\n  " + name + " (" + *places.begin() + ")";
    }
    return missing;
}

bool ImageDecodes(const fs::path& path) {
    if (!fs::is_regular_file(path)) return false;
    try {
        const auto image = platform::image::DecodeImage(Read(path));
        return image.width > 0 && image.height > 0;
    } catch (const std::exception&) {
        return false;
    }
}

TEST(ShippedContentFilesTest, EveryNamedPictureFontAndClipShipsAndDecodes) {
    const Referenced found = FromContent();
    const fs::path content = test_support::ContentDir();
    // The walk sees the names it must: one of each kind at least.
    ASSERT_TRUE(found.sprites.count("ui_window_panel") && found.sprites.count("oak_tall") &&
                found.sprites.count("coin") && found.sprites.count("worker"));
    ASSERT_TRUE(found.clips.count("Music/Menu") && found.clips.count("Ambients/Birds"));
    ASSERT_FALSE(found.fonts.empty());
    ASSERT_FALSE(found.goalIcons.empty());

    EXPECT_EQ(Missing(found.sprites, [&](const std::string& name) {
                  return ImageDecodes(content / "textures" / (name + ".png"));
              }),
              "");
    EXPECT_EQ(Missing(found.goalIcons, [&](const std::string& icon) {
                  return ImageDecodes(content / "resources/Icons/Goals" / (icon + ".png")) &&
                         ImageDecodes(content / "resources" / (icon + ".png"));
              }),
              "");
    EXPECT_EQ(Missing(found.resources, [&](const std::string& type) {
                  return ImageDecodes(content / "resources/Icons/Resources" / (type + ".png"));
              }),
              "");
    EXPECT_EQ(Missing(found.fonts, [&](const std::string& name) {
                  return fs::is_regular_file(content / "fonts" / (name + ".ttf")) ||
                         fs::is_regular_file(content / "fonts" / (name + ".otf"));
              }),
              "");
    EXPECT_EQ(Missing(found.clips, [&](const std::string& name) {
                  const fs::path path = content / "bundles/Assets/Audio/Content" / (name + ".wav");
                  if (!fs::is_regular_file(path)) return false;
                  try {
                      return platform::audio::DecodeAudioClip(name, Read(path))->length() > 0.0f;
                  } catch (const std::exception&) {
                      return false;
                  }
              }),
              "");
}

}  // namespace
