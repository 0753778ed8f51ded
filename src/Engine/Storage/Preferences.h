#pragma once

#include "Engine/Storage/DataFile.h"

#include <map>

namespace Vesperlock::Engine {

/// Named integers that outlive the run. A file that cannot be read or written raises a `FatalError` and is left as it
/// was.
class Preferences {
public:
    static Preferences& Current();

    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    /// The value is on disk when this returns.
    void SetInt(std::string_view key, int value);

private:
    using Values = std::map<std::string, int, std::less<>>;

    Values Parse(std::string_view text) const;

    DataFile _file{"preferences.txt"};
    Values _values;
};

} // namespace Vesperlock::Engine
