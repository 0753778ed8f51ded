/*
 * Makes the assets of a file and resolves the addresses by which content refers to them. Load
 * splits an address into file and name and calls LoadFile, which has Fill do the work on the first
 * request. Reading an asset's fields may come back to Read and Load for other assets. The store
 * owns the objects; a file's list holds plain pointers to them.
 */
#include "Engine/Content/AssetStore.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeName.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

void RequireType(const Asset& asset, TypeTest expected, const Node& node) {
    if (!expected.Accepts(asset)) {
        node.Fail(fmt::format("expected an asset of type {}, found {}", TypeName(*expected.Type), asset.ToString()));
    }
}

} // namespace

AssetStore& AssetStore::Current() {
    return RunState<AssetStore>();
}

const ContentType& AssetStore::TypeOf(const Node& value) {
    const ContentType* type = TypeRegistry::Current().Find(value.Tag());
    if (type == nullptr) {
        value.Fail(value.Tag().empty() ? "expected an asset with its type, such as !Type {...}"
                                       : fmt::format("expected a type of asset, found '{}'", value.Tag()));
    }
    return *type;
}

const std::vector<Asset*>& AssetStore::LoadFile(const std::string& path) {
    // The entry is in the map before Fill runs, so a reference back to a file still being filled
    // finds its assets instead of loading it again. The faults are stored when Fill is done, and
    // later calls raise them without reading the file anew.
    const auto [place, isNew] = _files.try_emplace(path);
    File& file = place->second;
    if (isNew) {
        Fill(file, path);
    }
    if (!file.Faults.empty()) {
        throw ContentError(file.Faults);
    }
    return file.Assets;
}

Asset& AssetStore::Load(std::string_view address, const SourceLocation& from) {
    const size_t mark = address.find('#');
    const bool isLocal = mark == std::string_view::npos;
    const std::string path = isLocal ? from.File : fmt::format("{}.yaml", address.substr(0, mark));
    const std::string_view name = isLocal ? address : address.substr(mark + 1);
    // "records/items#Coins" gives the path records/items.yaml and the name Coins. A name alone is
    // looked up only in a file that the store has already begun to load; written in any other
    // file, it ends in the error below.
    if (_files.contains(path) || (!isLocal && ContentFiles::Locate(path))) {
        const auto& assets = LoadFile(path);
        if (const auto found = std::ranges::find(assets, name, &Asset::AssetName); found != assets.end()) {
            return **found;
        }
    }
    throw ContentError(from, fmt::format("expected the address of an asset (file#Name), found '{}'", address));
}

Asset& AssetStore::Read(const Node& node, TypeTest expected, ReadContext& context) {
    if (node.IsScalar()) {
        Asset& asset = Load(node.Text(), node.Location());
        RequireType(asset, expected, node);
        return asset;
    }
    // A value without a tag takes the expected type if that is registered. A tag may name another
    // type, which RequireType checks before any field is read.
    const ContentType* implied = node.Tag().empty() ? TypeRegistry::Current().Find(*expected.Type) : nullptr;
    const ContentType& type = implied != nullptr ? *implied : TypeOf(node);
    Asset& asset = Create(type, context.Owner != nullptr ? context.Owner->Name() : context.AssetName, node);
    RequireType(asset, expected, node);
    type.Read(asset, node, context);
    return asset;
}

// Every asset is made before any is read, so that assets may refer to each other in any order, also in a circle.
void AssetStore::Fill(File& file, const std::string& path) {
    ReadContext context;
    std::vector<Node> values;
    context.Try([&] {
        for (const Node document = ContentFiles::ReadYaml(path); const Node::Entry& entry : document.Entries()) {
            context.Try([&] {
                file.Assets.push_back(&Create(TypeOf(entry.Value), entry.Key.Text(), entry.Value));
                // Noted only once its asset is made, so that both lists stay in step for the loop
                // below when an entry fails.
                values.push_back(entry.Value);
            });
        }
    });
    for (size_t i = 0; i < values.size(); ++i) {
        // An asset written in place takes this name when the context has no owner.
        context.AssetName = file.Assets[i]->AssetName();
        TypeOf(values[i]).Read(*file.Assets[i], values[i], context);
    }
    file.Faults = std::move(context.Faults);
}

Asset& AssetStore::Create(const ContentType& type, std::string name, const Node& value) {
    auto object = type.Create();
    auto* asset = dynamic_cast<Asset*>(object.get());
    if (asset == nullptr) {
        value.Fail(fmt::format("expected a type of asset, found '{}'", type.Name));
    }
    asset->_assetName = std::move(name);
    asset->_source = value.Location();
    _assets.push_back(std::move(object));
    return *asset;
}

} // namespace Vesperlock::Engine
