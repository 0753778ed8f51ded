/*
 * Bakes a content folder into an output folder from the command line, and turns both returned
 * errors and exceptions into messages on stderr and a failing exit code.
 */
#include "Baker/Bake.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

fs::path CacheFolder(const fs::path& output) {
    const char* shared = std::getenv("VESPERLOCK_BAKE_CACHE");
    // A variable that is set but empty counts as unset.
    if (shared != nullptr && *shared != '\0') {
        return shared;
    }
    // The cache lies beside the output, not in it: for `/work/out` it is `/work/bake-cache`.
    return (fs::absolute(output) / ".." / "bake-cache").lexically_normal();
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: vesperlock_bake CONTENT_DIR OUT_DIR\n");
        return EXIT_FAILURE;
    }
    const auto report = Vesperlock::Baker::Bake({.Content = argv[1], .Output = argv[2], .Cache = CacheFolder(argv[2])});
    // A run that wrote no targets and met no errors prints nothing.
    if (report.TargetsWritten > 0) {
        fmt::print("Baked {} atlases, sounds and fonts ({} source files were not in the cache)\n",
                   report.TargetsWritten, report.StepsRun);
    }
    for (const std::string& error : report.Errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return report.Errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
