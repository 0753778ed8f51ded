#include "General/Data/AnomalyData.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::inline General::inline Data {

void AnomalyData::Describe(Engine::Schema<AnomalyData>& schema) {
    schema.Base<PrefabData>();
    schema.Field("name", &AnomalyData::_name);
    schema.Field("minimalLocationLevel", &AnomalyData::_minimalLocationLevel).Range(0, 5);
    schema.Field("chance", &AnomalyData::_chance).Required().Range(0.1, 1);
}

} // namespace Vesperlock::inline General::inline Data
