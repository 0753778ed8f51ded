#pragma once

#include "Engine/Content/Node.h"

#include <optional>

/// The files of the environment's content folders, seen as one tree. Paths are relative to it and cannot leave it.
namespace Vesperlock::Engine::ContentFiles {

/// Where the file is on disk.
std::optional<std::string> Locate(std::string_view path);

/// The files with that extension at any depth below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

std::string Read(std::string_view path);

/// Parsed once per run.
Node ReadYaml(std::string_view path);

} // namespace Vesperlock::Engine::ContentFiles
