/*
 * Makes a directory under the system's temporary path and deletes it with its contents at the end.
 * Files in it are named by relative paths and handled as raw bytes.
 */
#include "Support/TemporaryFolder.h"

#include "Engine/Core/Error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vesperlock::Tests {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "vesperlock-XXXXXX") {
    // Replaces the X's in place, so the path holds the real name from here on.
    if (mkdtemp(_path.data()) == nullptr) {
        throw Engine::Error("Cannot make the folder {}", _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(std::string_view file, std::string_view bytes) const {
    const fs::path path = fs::path(_path) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TemporaryFolder::Read(std::string_view file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(fs::path(_path) / file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace Vesperlock::Tests
