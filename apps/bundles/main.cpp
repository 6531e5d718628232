// Builds the remote asset bundles of a content folder below a content
// server's root: "<root>/<version>/bundles/" gets the bundles,
// "catalog.json" and "bundle_hashes.json" (online/packs/bundling/PackBundles.h).
// Prints that folder. Exit status 2 for a bad argument, 1 when the build fails.
#include "online/packs/bundling/PackBundles.h"

#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    std::filesystem::path content;
    std::filesystem::path root;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (argument == "--server-root" && i + 1 < argc) {
            root = argv[++i];
        } else {
            std::cerr << "Usage: bundles --content DIR --server-root DIR\n";
            return 2;
        }
    }
    if (content.empty() || root.empty()) {
        std::cerr << "Usage: bundles --content DIR --server-root DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path out = online::BundleFolderFor(root, content);
        const auto catalog = online::BuildPackBundles(content, out);
        std::cout << out.string() << "\n";
        std::cerr << "bundles: " << catalog.Bundles().size() << " bundles, " << catalog.Assets().size() << " assets\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bundles: " << error.what() << "\n";
        return 1;
    }
}
