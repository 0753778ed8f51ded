#pragma once

#include "Engine/Content/ContentError.h"

#include <set>

namespace Vesperlock::ContentCheck {

/// The faults found so far. One that is met again, say in a prefab that many scenes use, counts once.
class Report {
public:
    template <class... Args>
    void Add(Engine::SourceLocation location, fmt::format_string<Args...> format, Args&&... args) {
        _faults.insert({std::move(location), fmt::format(format, std::forward<Args>(args)...)});
    }

    /// Runs a step and notes what it raises; an error that does not say where it is from is put down to `file`.
    /// Returns whether the step succeeded.
    template <class Step>
    bool Try(const std::string& file, Step&& step) {
        try {
            step();
            return true;
        } catch (const Engine::ContentError& error) {
            _faults.insert(error.Faults().begin(), error.Faults().end());
        } catch (const std::exception& error) {
            _faults.insert({{file}, error.what()});
        }
        return false;
    }

    bool IsEmpty() const { return _faults.empty(); }
    /// By file and line.
    std::vector<Engine::Fault> Faults() const { return {_faults.begin(), _faults.end()}; }

private:
    std::set<Engine::Fault> _faults;
};

} // namespace Vesperlock::ContentCheck
