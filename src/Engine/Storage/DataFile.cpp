/*
 * Reads and writes whole small files by path, turning failures of the C and filesystem calls into
 * `Error`. No stream stays open between calls: each operation opens the file anew, so a `DataFile`
 * carries only its path and can be copied freely. `Replace` goes through a draft beside the
 * target, while `Append` writes to the file directly.
 */
#include "Engine/Storage/DataFile.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace Vesperlock::Engine {
namespace {

namespace fs = std::filesystem;

// One mebibyte, 1048576 bytes; a file of exactly that size is still read.
constexpr size_t LargestReadableSize = size_t{1} << 20;

using Stream = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Call it before anything else that may set `errno`, or the message names the wrong cause.
std::string LastReason() {
    return std::generic_category().message(errno);
}

bool Write(const Stream& stream, std::string_view bytes) {
    // `fwrite` returns 0 for an empty block, which would look like a failure, so that case skips
    // it. The flush brings write errors out here, since the result of `fclose` is discarded.
    return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
           std::fflush(stream.get()) == 0;
}

} // namespace

DataFile::DataFile(std::string_view name)
    : _path((fs::path(Application::Current().Environment().DataFolder) / name).string()) {}

size_t DataFile::Size() const {
    std::error_code absent;
    const auto size = fs::file_size(_path, absent);
    // Any failure counts as 0, not just a missing file.
    return absent ? 0 : size;
}

std::optional<std::string> DataFile::Read() const {
    std::error_code failure;
    const size_t size = fs::file_size(_path, failure);
    if (failure == std::errc::no_such_file_or_directory) {
        return std::nullopt;
    }
    if (failure || size > LargestReadableSize) {
        throw Error("{} cannot be read: {}", _path, failure ? failure.message() : "it is far too large");
    }
    std::string bytes(size, '\0');
    const Stream stream(std::fopen(_path.c_str(), "rb"));
    // A file that shrank since its size was taken gives a short read, which is an error and not a
    // partial result.
    if (!stream || std::fread(bytes.data(), 1, size, stream.get()) != size) {
        throw Error("{} cannot be read: {}", _path, LastReason());
    }
    return bytes;
}

void DataFile::Replace(std::string_view bytes) const {
    const std::string draft = _path + ".new";
    const Stream stream(std::fopen(draft.c_str(), "wb"));
    // The order matters: the draft's bytes must be on the disk before the rename gives them the
    // real name, or a power cut could leave that name on an incomplete file.
    if (!Write(stream, bytes) || fsync(fileno(stream.get())) != 0 || std::rename(draft.c_str(), _path.c_str()) != 0) {
        // Taken before `remove`, which may overwrite `errno`.
        const std::string reason = LastReason();
        std::remove(draft.c_str());
        throw Error("{} cannot be written: {}", _path, reason);
    }
}

void DataFile::Append(std::string_view bytes) const {
    if (const Stream stream(std::fopen(_path.c_str(), "ab")); !Write(stream, bytes)) {
        throw Error("{} cannot be written: {}", _path, LastReason());
    }
}

void DataFile::MoveTo(const DataFile& other) const {
    // An existing file under the other name is replaced.
    if (std::rename(_path.c_str(), other._path.c_str()) != 0) {
        throw Error("{} cannot be written: {}", other._path, LastReason());
    }
}

} // namespace Vesperlock::Engine
