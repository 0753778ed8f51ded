/*
 * Reads, writes, lists and identifies files, and hands out scratch folders. Faults found by the
 * explicit checks are thrown as BakeError; other filesystem failures surface as the library's own
 * exceptions.
 */
#include "Baker/Pipeline/Files.h"

#include "Baker/Pipeline/BakeError.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

namespace Vesperlock::Baker {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    // Opening at the end makes tellg the size. An unopened stream counts as size 0 and then fails
    // in seekg, while an empty file reads as an empty string.
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw BakeError(path, "cannot be read");
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The partial file sits beside its target because a rename replaces atomically only within one
    // file system.
    const fs::path partial = fmt::format("{}.{}-{:x}.partial", path.string(), getpid(), std::random_device{}());
    std::ofstream stream(partial, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a full disk shows up in the check below and not after the
    // rename.
    stream.close();
    if (!stream) {
        fs::remove(partial);
        throw BakeError(path, "cannot be written");
    }
    fs::rename(partial, path);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string FileIdentity(const fs::path& path) {
    if (!fs::is_regular_file(path)) {
        throw BakeError(path, "is not installed");
    }
    return fmt::format("{} {} {}", path.string(), fs::file_size(path),
                       fs::last_write_time(path).time_since_epoch().count());
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "vesperlock-bake-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw BakeError(pattern, "cannot be created");
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace Vesperlock::Baker
