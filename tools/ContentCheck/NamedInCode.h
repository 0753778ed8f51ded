#pragma once

#include "Engine/Content/Mentions.h"

namespace Vesperlock::ContentCheck {

/// The terms and prefabs that C++ asks for by name, which no content file would tell the check about.
std::vector<Engine::Mention> NamedInCode();

} // namespace Vesperlock::ContentCheck
