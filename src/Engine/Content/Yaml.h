#pragma once

#include "Engine/Content/Node.h"

namespace Vesperlock::Engine {

/// Reads one YAML document. `file` is what errors call it.
Node ParseYaml(std::string_view text, std::string file);

} // namespace Vesperlock::Engine
