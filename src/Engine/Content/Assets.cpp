/*
 * Turns a label into asset addresses and loads assets by address, both as work handed to a
 * Request. Locate looks only at names and tags, so locations can be sorted out with Passes before
 * Load has the AssetStore make the assets.
 */
#include "Engine/Content/Assets.h"

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/TypeRegistry.h"

namespace Vesperlock::Engine {
namespace {

constexpr std::string_view Extension = ".yaml";

std::vector<std::string> FilesOf(const std::string& label) {
    const std::string file = label + std::string(Extension);
    // A file wins over a listing: "records/items" means records/items.yaml if that exists, and
    // otherwise the files listed under the label.
    return ContentFiles::Locate(file) ? std::vector{file} : ContentFiles::List(label, Extension);
}

} // namespace

bool AssetLocation::Passes(TypeTest test) const {
    // The test needs an instance, so one is made for it and dropped at once.
    return test.Accepts(*Type->Create());
}

Request<std::vector<AssetLocation>> Assets::Locate(std::string label) {
    return Request<std::vector<AssetLocation>>([label = std::move(label)] {
        std::vector<AssetLocation> locations;
        for (const std::string& file : FilesOf(label)) {
            const std::string stem = file.substr(0, file.size() - Extension.size());
            for (const Node document = ContentFiles::ReadYaml(file); const auto& [name, value] : document.Entries()) {
                locations.push_back({.Address = stem + "#" + name.Text(), .Type = &AssetStore::TypeOf(value)});
            }
        }
        return locations;
    });
}

Request<std::vector<Asset*>> Assets::Load(std::vector<AssetLocation> locations) {
    return Request<std::vector<Asset*>>([locations = std::move(locations)] {
        std::vector<Asset*> assets;
        assets.reserve(locations.size());
        for (const AssetLocation& location : locations) {
            // The address also serves as the place it was written, so an error can name it.
            assets.push_back(&AssetStore::Current().Load(location.Address, {location.Address}));
        }
        return assets;
    });
}

} // namespace Vesperlock::Engine
