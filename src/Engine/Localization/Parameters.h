#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesperlock::Engine {

/// Values for the `{name}` places of one text.
using TextParameters = std::map<std::string, std::string, std::less<>>;

/// Answers for named parameters in every text while it is registered. Implemented by an `Object`.
class IParameterProvider {
public:
    virtual ~IParameterProvider() = default;

    /// No value leaves the parameter to the other providers.
    virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;
};

/// The next `{name}` at or after `from`, with its braces; empty when there is none. A name is made of letters, digits
/// and underscores, and any other brace is ordinary text.
std::string_view FindParameter(std::string_view text, size_t from = 0);

/// The names that a text uses, sorted, each once.
std::vector<std::string> ParameterNames(std::string_view text);

} // namespace Vesperlock::Engine
