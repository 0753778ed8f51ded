#pragma once

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Object.h"

namespace Vesperlock::Engine {

template <class T>
class Schema;

/// Authored data outside any scene. Loaded once and kept for the run, so a plain pointer to one stays good.
class Asset : public Object {
public:
    /// Its key in its file. One written inside another asset or in a component is named after that.
    const std::string& AssetName() const { return _assetName; }
    const SourceLocation& Source() const { return _source; }

    std::string ToString() const override { return fmt::format("{} ({})", _assetName, Object::ToString()); }

private:
    friend class AssetStore;

    std::string _assetName;
    SourceLocation _source;
};

} // namespace Vesperlock::Engine
