#include "Engine/Content/MappedFile.h"

#include "Engine/Core/Error.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vesperlock::Engine {

MappedFile::MappedFile(const std::string& file, std::string_view path) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        throw Error("{}: the file cannot be read", path);
    }
    _length = static_cast<size_t>(status.st_size);
    // An empty file cannot be mapped, and has nothing to show.
    if (_length > 0) {
        _start = mmap(nullptr, _length, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    close(descriptor);
    if (_start == MAP_FAILED) {
        _start = nullptr;
        throw Error("{}: the file cannot be read", path);
    }
}

MappedFile::~MappedFile() {
    if (_start != nullptr) {
        munmap(_start, _length);
    }
}

} // namespace Vesperlock::Engine
