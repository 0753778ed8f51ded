#pragma once

#include <string>
#include <string_view>

namespace Vesperlock::Tests {

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    void Write(std::string_view file, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view file) const;

private:
    std::string _path;
};

} // namespace Vesperlock::Tests
