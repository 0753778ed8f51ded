#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vesperlock::Engine {

/// A small file in the data folder. A failure raises an `Error` that names the file and the reason.
class DataFile {
public:
    explicit DataFile(std::string_view name);

    const std::string& Path() const { return _path; }
    /// 0 when there is no such file.
    size_t Size() const;

    /// Nothing when there is no such file.
    std::optional<std::string> Read() const;
    /// Whatever happens meanwhile, the file holds either all of its old bytes or all of the new.
    void Replace(std::string_view bytes) const;
    void Append(std::string_view bytes) const;
    void MoveTo(const DataFile& other) const;

private:
    std::string _path;
};

} // namespace Vesperlock::Engine
