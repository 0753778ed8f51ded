#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Mentions.h"
#include "Engine/Content/Node.h"
#include "Engine/Content/ReadContext.h"

#include <map>

namespace Vesperlock::Engine {

struct ContentType;

/// Owns the assets of the run. An asset file is a map from names to typed values, and is loaded as a whole:
///
///     Coins: !SystemItemData {id: 1}
///
/// The address of that asset in records/items.yaml is "records/items#Coins"; within the file, "Coins" will do.
class AssetStore {
public:
    static AssetStore& Current();
    /// The type that a value's tag names.
    static const ContentType& TypeOf(const Node& value);

    /// The assets of a file in the order they were written.
    const std::vector<Asset*>& LoadFile(const std::string& path);
    /// `from` is where the address was written.
    Asset& Load(std::string_view address, const SourceLocation& from);
    /// An address, or an asset written in place.
    Asset& Read(const Node& node, TypeTest expected, ReadContext& context);

    /// Every asset made so far, those of faulty files too.
    const std::vector<std::unique_ptr<Object>>& All() const { return _assets; }

private:
    struct File {
        std::vector<Asset*> Assets;
        std::vector<Fault> Faults;
    };

    void Fill(File& file, const std::string& path);
    Asset& Create(const ContentType& type, std::string name, const Node& value);

    std::map<std::string, File> _files;
    std::vector<std::unique_ptr<Object>> _assets;
};

} // namespace Vesperlock::Engine
