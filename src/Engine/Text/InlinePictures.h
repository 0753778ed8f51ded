#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Codec.h"

namespace Vesperlock::Engine {

class Sprite;

/// The pictures that a text may show with `<sprite name="Coins">`.
class InlinePictures final : public Asset {
public:
    static void Describe(Schema<InlinePictures>& schema);

    /// Null for an unknown name.
    const Sprite* Find(std::string_view name) const;

private:
    std::vector<Named<const Sprite*>> _sprites;
};

} // namespace Vesperlock::Engine
