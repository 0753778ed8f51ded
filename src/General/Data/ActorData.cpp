#include "General/Data/ActorData.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::inline General::inline Data {

void ActorData::Describe(Engine::Schema<ActorData>& schema) {
    schema.Base<PrefabData>();
    schema.Term("name", &ActorData::_name);
}

} // namespace Vesperlock::inline General::inline Data
