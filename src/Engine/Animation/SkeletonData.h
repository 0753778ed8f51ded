#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Codec.h"

namespace Vesperlock::Engine {

/// A figure of jointed parts.
class SkeletonData final : public Asset {
public:
    struct Bone {
        static void Describe(Schema<Bone>& schema);

        std::string Parent;
        Vector2 Position{};
    };

    static void Describe(Schema<SkeletonData>& schema);

private:
    std::vector<Named<Bone>> _bones;
};

} // namespace Vesperlock::Engine
