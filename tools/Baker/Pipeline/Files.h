#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vesperlock::Baker {

/// A file under the content folder, read once so that what is hashed is what is baked.
struct Source {
    std::filesystem::path Path;
    std::string Text;
};

std::string ReadFile(const std::filesystem::path& path);

/// Creates missing folders. Other processes see the old file or the new one, never a part of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file below the folder, sorted; none when there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// Stands in for the contents of a large installed file in a hash.
std::string FileIdentity(const std::filesystem::path& path);

/// A new folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace Vesperlock::Baker
