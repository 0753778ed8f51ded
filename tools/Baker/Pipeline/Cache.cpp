/*
 * Stores step results as files named by key, with the modification time of each recording its last
 * use. Ensure must come before Read, and DropUnused deletes by that same time.
 */
#include "Baker/Pipeline/Cache.h"

#include "Baker/Pipeline/Files.h"

#include <chrono>

namespace Vesperlock::Baker {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view EntryExtension = ".baked";
constexpr std::chrono::days UnusedLifetime{14};

} // namespace

bool Cache::Ensure(const Step& step) const {
    // Touching the entry both tests for it and keeps it from being dropped.
    std::error_code missing;
    fs::last_write_time(EntryPath(step), fs::file_time_type::clock::now(), missing);
    if (missing) {
        // Run finishes before anything is written, so a step that throws leaves no entry and is
        // tried again next time.
        WriteFile(EntryPath(step), step.Run());
    }
    return static_cast<bool>(missing);
}

std::string Cache::Read(const Step& step) const {
    return ReadFile(EntryPath(step));
}

void Cache::DropUnused() const {
    const auto oldest = fs::file_time_type::clock::now() - UnusedLifetime;
    std::error_code gone;
    for (const auto& entry : fs::directory_iterator(_folder, gone)) {
        // A failed time query returns the smallest time, which would pass as old, hence the test
        // of gone after it.
        if (entry.path().extension() == EntryExtension && entry.last_write_time(gone) < oldest && !gone) {
            fs::remove(entry.path(), gone);
        }
    }
}

fs::path Cache::EntryPath(const Step& step) const {
    return _folder / (step.Key + std::string(EntryExtension));
}

} // namespace Vesperlock::Baker
