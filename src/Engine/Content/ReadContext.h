#pragma once

#include "Engine/Content/ContentError.h"

namespace Vesperlock::Engine {

class SceneObject;

/// What is being read, and the faults found so far: reading goes on after one, so that all are reported at once.
struct ReadContext {
    /// The object whose component is being read; references to other objects start from it.
    SceneObject* Owner = nullptr;
    /// The name of the asset being read; assets written inside it are named after it.
    std::string AssetName;
    std::vector<Fault> Faults;

    template <class Step>
    void Try(Step&& step) {
        try {
            step();
        } catch (const ContentError& error) {
            Add(error);
        }
    }

    void Add(const ContentError& error);
    void ThrowIfFaulty() const;
};

} // namespace Vesperlock::Engine
