/*
 * Makes a uniquely named folder under the system's temporary one, fills and empties it on request,
 * and removes it on destruction.
 */
#include "fuzz/Scratch.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <cstdlib>

namespace Vesperlock::Fuzz {

namespace fs = std::filesystem;

Scratch::Scratch() {
    std::string pattern = (fs::temp_directory_path() / "vesperlock-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    _path = pattern;
}

Scratch::~Scratch() {
    // The overload with an error code reports failure without throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void Scratch::Write(std::string_view file, std::string_view bytes) const {
    const fs::path path = fs::path(_path) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Scratch::Clear() const {
    // Removes the entries but keeps the folder, so its path stays usable.
    for (const auto& entry : fs::directory_iterator(_path)) {
        fs::remove_all(entry.path());
    }
}

} // namespace Vesperlock::Fuzz
