#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Vesperlock::Baker {

/// The slow work on one source file. Its result is cached under the key, a hash of all that it depends on.
struct Step {
    std::string Key;
    std::function<std::string()> Run;
};

struct Output {
    /// Relative to the output folder.
    std::string Path;
    std::string Bytes;
};

/// What is rebuilt as a whole: an atlas, a sound or a font.
struct Target {
    std::string Name;
    std::vector<Step> Steps;
    /// Makes the files from the results of the steps, given in their order.
    std::function<std::vector<Output>(const std::vector<std::string>&)> Assemble;
};

/// A target whose one file is the result of its one step.
inline Target FileTarget(const std::string& path, Step step) {
    return {.Name = path, .Steps = {std::move(step)}, .Assemble = [path](const std::vector<std::string>& results) {
                return std::vector<Output>{{.Path = path, .Bytes = results.front()}};
            }};
}

} // namespace Vesperlock::Baker
