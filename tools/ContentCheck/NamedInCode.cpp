#include "ContentCheck/NamedInCode.h"

#include <source_location>

namespace Vesperlock::ContentCheck {
namespace {

using Kind = Engine::Mention::Kind;

Engine::Mention Named(Kind kind, std::string_view name, std::source_location entry = std::source_location::current()) {
    return {.What = kind,
            .Value = std::string(name),
            .Location = {"tools/ContentCheck/NamedInCode.cpp", static_cast<int>(entry.line())}};
}

} // namespace

std::vector<Engine::Mention> NamedInCode() {
    return {
        Named(Kind::Term, "Gender.Male"),
        Named(Kind::Term, "Gender.Female"),
    };
}

} // namespace Vesperlock::ContentCheck
