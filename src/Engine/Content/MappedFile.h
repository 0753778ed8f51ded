#pragma once

#include <string>
#include <string_view>

namespace Vesperlock::Engine {

/// A file on disk seen as bytes in memory, read only, without copying it. Unlike `ContentFiles`, it may be used from
/// any thread.
class MappedFile {
public:
    /// `file` is where it is on disk; an error names `path` when it cannot be read.
    MappedFile(const std::string& file, std::string_view path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(_start), _length}; }

private:
    void* _start = nullptr;
    size_t _length = 0;
};

} // namespace Vesperlock::Engine
