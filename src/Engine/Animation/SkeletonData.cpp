#include "Engine/Animation/SkeletonData.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::Engine {

void SkeletonData::Bone::Describe(Schema<Bone>& schema) {
    schema.Field("parent", &Bone::Parent);
    schema.Field("position", &Bone::Position);
}

void SkeletonData::Describe(Schema<SkeletonData>& schema) {
    schema.Field("bones", &SkeletonData::_bones);
}

} // namespace Vesperlock::Engine
