#pragma once

#include <string>
#include <string_view>

namespace Vesperlock::Fuzz {

/// A folder of its own for the run, removed at its end.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    const std::string& Path() const { return _path; }
    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view bytes) const;
    /// Empties it.
    void Clear() const;

private:
    std::string _path;
};

} // namespace Vesperlock::Fuzz
