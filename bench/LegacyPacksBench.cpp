// The older pack pipeline's checksum and the build tools: the MD5 of a
// 50 MB pack file (limit 150 ms), packing 500 sprites into 2048-pixel pages
// (limit 200 ms), and uploading 100 bundles of 1 MB to the local object
// store (limit 2 s).

#include "devtools/pipeline/BundleS3Uploader.h"
#include "devtools/pipeline/CustomTexturePacker.h"
#include "platform/log/Debug.h"
#include "platform/net/Md5.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// Creates the parent folders and replaces any older file. Zero bytes gives an empty file.
void WriteFilled(const fs::path& file, std::size_t bytes, char fill) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string block(1 << 20, fill);
    // Writes blocks of 1 MiB and cuts the last one to what is left: 50,000,000 bytes are 47 full
    // blocks and one of 716,928. A file under 1 MiB takes a single cut block.
    for (std::size_t written = 0; written < bytes; written += block.size())
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
}

void BM_Md5OfFiftyMegabytePack(benchmark::State& state) {
    test_support::TempDir folder;
    const fs::path file = folder.path() / "levelpack2";
    WriteFilled(file, 50u * 1000 * 1000, 'p');
    // Each pass opens and reads the file again, so the figure includes the reading as well as the
    // hashing.
    for (auto _ : state) benchmark::DoNotOptimize(platform::net::Md5::HexDigestOfFile(file));
}
BENCHMARK(BM_Md5OfFiftyMegabytePack)->Unit(benchmark::kMillisecond);

void BM_PackAtlas500Sprites(benchmark::State& state) {
    // The fixed seed and the plain remainder give the same 500 sizes on every run; a standard
    // distribution could differ between libraries.
    std::mt19937 random(11);
    std::vector<devtools::CustomTexturePacker::PackedSpriteDescription> sprites(500);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto& texture = sprites[i].Texture;
        // Each side comes out between 8 and 127 pixels.
        texture.width = 8 + static_cast<int>(random() % 120);
        texture.height = 8 + static_cast<int>(random() % 120);
        // Four bytes per pixel, so the largest possible sprite, 127 by 127, takes 64,516 bytes.
        texture.pixels.assign(static_cast<std::size_t>(texture.width) * texture.height * 4, 0x7F);
        sprites[i].Name = "sprite" + std::to_string(i);
    }
    for (auto _ : state) {
        // A fresh result for each pass, so no pages carry over from the one before.
        devtools::CustomTexturePacker::PackResult result;
        devtools::CustomTexturePacker::PackAtlas(result, sprites, 2048, 2);
        benchmark::DoNotOptimize(result.Pages.size());
    }
}
BENCHMARK(BM_PackAtlas500Sprites)->Unit(benchmark::kMillisecond);

// Drops every message and exception it is handed.
struct SilentUploadLog final : platform::log::ILogHandler {
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

void BM_Upload100OneMegabyteBundles(benchmark::State& state) {
    test_support::TempDir served;
    test_support::TempDir built;
    server::BackendServerOptions options;
    options.contentDir = served.path();
    options.quiet = true;
    // The rate and burst limits are set far above what 100 uploads need, so throttling does not
    // shape the figure.
    options.requestsPerSecond = 1e9;
    options.requestBurst = 1e9;
    test_support::BackendServerFixture server(options);
    test_support::BackendHttpClient http(server.Port());
    // Registers the credentials before the first upload; they and the bucket must match those
    // given to the uploader below.
    http.Send("POST", "/test/objects/keys", R"({"accessKey": "AKBENCH", "secretKey": "bench-secret", "bucket": "b"})");
    for (int i = 0; i < 100; ++i) WriteFilled(built.path() / ("pack" + std::to_string(i) + ".bundle"), 1000 * 1000, 'b');
    devtools::BundleS3Uploader uploader("AKBENCH", "bench-secret", "b");
    // The upload's progress lines stay out of the figures.
    platform::log::ScopedLogHandler quiet(std::make_shared<SilentUploadLog>());
    for (auto _ : state) uploader.UploadDirectory(built.path(), "1.0", "", server.BaseUrl() + "/objects");
}
// Fixed at five passes, each sending the same 100 MB directory under the same version.
BENCHMARK(BM_Upload100OneMegabyteBundles)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
