/*
 * Binds the one content key of a record that may come without a prefab, in which case the
 * reference keeps its default value.
 */
#include "General/Data/PrefabData.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::inline General::inline Data {

void PrefabData::Describe(Engine::Schema<PrefabData>& schema) {
    schema.Base<BaseData>();
    schema.Field("prefab", &PrefabData::_prefab).Optional();
}

} // namespace Vesperlock::inline General::inline Data
