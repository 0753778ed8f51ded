#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Mentions.h"
#include "Engine/Content/Request.h"

namespace Vesperlock::Engine {

struct ContentType;

/// An asset that is known by address and type, loaded or not.
struct AssetLocation {
    std::string Address;
    const ContentType* Type = nullptr;

    /// Whether the asset is a `T` or derives from it.
    template <class T>
    bool Is() const {
        return Passes(TypeTest::For<T>());
    }

    bool Passes(TypeTest test) const;
};

namespace Assets {

/// A label is the path of a folder, or of a file without its extension: the assets there carry it.
/// They come by file name, and within a file as they were written.
Request<std::vector<AssetLocation>> Locate(std::string label);

Request<std::vector<Asset*>> Load(std::vector<AssetLocation> locations);

} // namespace Assets
} // namespace Vesperlock::Engine
