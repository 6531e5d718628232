/*
 * Runs the two commands of the bundle tool and turns each outcome into an exit status. Run picks
 * the command from the first argument, and Upload or Atlas then has Parse split the rest into
 * named options and free arguments. Bad input is answered before any file is touched. The work
 * itself sits in a try block, so an exception from the builder, the uploader or the packer ends as
 * one line on the error stream and status 1.
 */
#include "apps/bundletool/BundleTool.h"

#include "devtools/pipeline/AtlasFiles.h"
#include "devtools/pipeline/BuildManagerSettings.h"
#include "devtools/pipeline/BundleS3Uploader.h"
#include "devtools/pipeline/CustomTexturePacker.h"
#include "online/packs/bundling/PackBundles.h"
#include "platform/image/ImageDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>

namespace bundletool {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: bundletool upload (--content DIR | --dir DIR) --version V [--platform P] [--url URL]\n"
    "       bundletool atlas --out DIR --name NAME [--max N] [--padding N] (FILE.png | DIR)...\n";

// Options are keyed with their dashes ("--out"). Free arguments keep their order, which for atlas
// is the order of the inputs.
struct Arguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> free;
};

// Starts at 1 because argument 0 is the command. An unknown option, or one with nothing after it,
// gives nullopt. The word after an option is taken as its value whatever it looks like, and a
// repeated option keeps the last value: "--max 512 --max 1024" leaves 1024.
std::optional<Arguments> Parse(const std::vector<std::string>& arguments, const std::vector<std::string>& known) {
    Arguments parsed;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.starts_with("--")) {
            if (std::find(known.begin(), known.end(), argument) == known.end() || i + 1 >= arguments.size())
                return std::nullopt;
            parsed.options[argument] = arguments[++i];
        } else {
            parsed.free.push_back(argument);
        }
    }
    return parsed;
}

// Accepts text only when stoi used all of it: "12" gives 12, while "12px" stops after two of four
// characters and gives nullopt. Text without a number and a value too large for int make stoi
// throw, which gives nullopt too.
std::optional<int> Number(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A fresh folder below the system's temporary folder, removed on exit.
struct ScratchFolder {
    ScratchFolder() {
        std::random_device random;
        path = fs::temp_directory_path() / ("bundletool-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw for a failed removal; an exception
        // leaving a destructor would end the program.
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

int Upload(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const std::function<void(std::chrono::milliseconds)>& sleep) {
    const auto parsed = Parse(arguments, {"--content", "--dir", "--version", "--platform", "--url"});
    // Exactly one source is allowed: the two counts add up to 0 with neither --content nor --dir
    // and to 2 with both, and either sum is refused.
    if (!parsed || !parsed->free.empty() || parsed->options.count("--version") == 0 ||
        (parsed->options.count("--content") + parsed->options.count("--dir")) != 1) {
        err << kUsage;
        return 2;
    }
    const auto& options = parsed->options;
    const auto settings = devtools::BuildManagerSettings::FromEnvironment();
    std::string url = options.count("--url") ? options.at("--url") : "";
    // An empty --url counts as not given, so the environment can still supply the address.
    if (url.empty()) {
        if (const char* fromEnvironment = std::getenv("BUNDLE_STORE_URL")) url = fromEnvironment;
    }
    if (settings.S3AccessKey.empty() || settings.S3SecretKey.empty() || settings.S3BucketName.empty() || url.empty()) {
        err << "bundletool: set BUNDLE_STORE_ACCESS_KEY, BUNDLE_STORE_SECRET_KEY, BUNDLE_STORE_BUCKET and the "
               "store's address (--url or BUNDLE_STORE_URL)\n";
        return 2;
    }
    try {
        // Declared outside the branch so that a folder built from --content lasts until
        // UploadDirectory has read it. It stays empty for --dir, so the caller's own folder is
        // never removed.
        std::optional<ScratchFolder> scratch;
        fs::path folder;
        if (options.count("--content")) {
            scratch.emplace();
            folder = scratch->path;
            const auto catalog = online::BuildPackBundles(options.at("--content"), folder);
            out << "built " << catalog.Bundles().size() << " bundles\n";
        } else {
            folder = options.at("--dir");
            if (!fs::is_directory(folder)) {
                err << "bundletool: no folder " << folder.string() << "\n";
                return 1;
            }
        }
        devtools::BundleS3Uploader uploader(settings.S3AccessKey, settings.S3SecretKey, settings.S3BucketName,
                                            settings.S3Region);
        uploader.DefaultServiceUrl = url;
        // An empty function leaves the uploader's own way of waiting in place.
        if (sleep) uploader.SleepFor = sleep;
        const std::string platform = options.count("--platform") ? options.at("--platform") : "";
        uploader.UploadDirectory(folder, options.at("--version"), platform, url);
        out << "uploaded to " << devtools::BundleS3Uploader::DirectoryPrefix(options.at("--version"), platform) << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "bundletool: " << error.what() << "\n";
        return 1;
    }
}

// Gathers the input files, decodes them all, then packs and writes. One unreadable image stops the
// command before WriteAtlasFiles is reached.
int Atlas(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto parsed = Parse(arguments, {"--out", "--name", "--max", "--padding"});
    if (!parsed || parsed->free.empty() || parsed->options.count("--out") == 0 || parsed->options.count("--name") == 0) {
        err << kUsage;
        return 2;
    }
    const auto& options = parsed->options;
    const auto maxSize = Number(options.count("--max") ? options.at("--max") : "2048");
    const auto padding = Number(options.count("--padding") ? options.at("--padding") : "2");
    if (!maxSize || !padding || *maxSize < 1 || *padding < 0) {
        err << "bundletool: --max must be a positive number and --padding a number from 0\n";
        return 2;
    }
    try {
        std::vector<fs::path> files;
        for (const auto& input : parsed->free) {
            if (fs::is_directory(input)) {
                std::vector<fs::path> found;
                for (const auto& entry : fs::recursive_directory_iterator(input))
                    if (entry.is_regular_file() && entry.path().extension() == ".png") found.push_back(entry.path());
                // A directory iterator gives its entries in no fixed order; sorting makes the
                // packer's input the same on every run. Only the files of one folder are sorted
                // together, so the inputs keep the order of the command line.
                std::sort(found.begin(), found.end());
                files.insert(files.end(), found.begin(), found.end());
            } else {
                files.emplace_back(input);
            }
        }
        std::vector<devtools::CustomTexturePacker::PackedSpriteDescription> sprites;
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            if (!in) throw std::runtime_error("cannot read " + file.string());
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            devtools::CustomTexturePacker::PackedSpriteDescription sprite;
            try {
                sprite.Texture = platform::image::DecodeImage(bytes);
            } catch (const std::exception& error) {
                // The decoder gets only bytes, so the file's path is put in front of its message
                // here.
                throw std::runtime_error(file.string() + ": " + error.what());
            }
            // The sprite's name is the file name without folder and extension: "icons/coin.png"
            // becomes "coin".
            sprite.Name = file.stem().string();
            sprite.Pivot = {0.5f, 0.5f};
            sprites.push_back(std::move(sprite));
        }
        devtools::CustomTexturePacker::PackResult result;
        devtools::CustomTexturePacker::PackAtlas(result, sprites, *maxSize, *padding);
        devtools::WriteAtlasFiles(result, options.at("--out"), options.at("--name"));
        out << "packed " << result.Sprites.size() << " sprites into " << result.Pages.size() << " pages\n";
        return 0;
    } catch (const std::exception& error) {
        err << "bundletool: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
        std::function<void(std::chrono::milliseconds)> sleep) {
    if (arguments.empty()) {
        err << kUsage;
        return 2;
    }
    if (arguments[0] == "upload") return Upload(arguments, out, err, sleep);
    if (arguments[0] == "atlas") return Atlas(arguments, out, err);
    err << kUsage;
    return 2;
}

}  // namespace bundletool
