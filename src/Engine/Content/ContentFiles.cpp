#include "Engine/Content/ContentFiles.h"

#include "Engine/Content/Yaml.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/RunState.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace Vesperlock::Engine::ContentFiles {
namespace {

namespace fs = std::filesystem;

struct Documents : std::map<std::string, Node, std::less<>> {};

const std::vector<std::string>& Roots() {
    return Application::Current().Environment().ContentFolders;
}

bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

std::optional<std::string> Locate(std::string_view path) {
    if (!StaysInside(path)) {
        return std::nullopt;
    }
    for (size_t i = Roots().size(); i-- > 0;) {
        std::error_code ignored;
        if (const fs::path file = fs::path(Roots()[i]) / path; fs::is_regular_file(file, ignored)) {
            return file.string();
        }
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) {
        return {};
    }
    std::set<std::string> paths;
    for (const fs::path root : Roots()) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                paths.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Read(std::string_view path) {
    const auto file = Locate(path);
    if (!file) {
        throw ContentError({std::string(path)}, "expected a file, found none");
    }
    std::ifstream stream(*file, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    if (!stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw ContentError({std::string(path)}, "the file cannot be read");
    }
    return bytes;
}

Node ReadYaml(std::string_view path) {
    auto& documents = RunState<Documents>();
    if (const auto known = documents.find(path); known != documents.end()) {
        return known->second;
    }
    return documents.emplace(path, ParseYaml(Read(path), std::string(path))).first->second;
}

} // namespace Vesperlock::Engine::ContentFiles
