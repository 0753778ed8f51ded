/*
 * Binds the content fields of a hints mode to its members and limits its two numbers.
 */
#include "General/Data/HintsModeData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"

namespace Vesperlock::inline General::inline Data {

void HintsModeData::Describe(Engine::Schema<HintsModeData>& schema) {
    schema.Base<BaseData>();
    schema.Field("icon", &HintsModeData::_icon);
    schema.Field("minimalLocationLevel", &HintsModeData::_minimalLocationLevel).Range(0, 5);
    // The member's default of 0 lies below this range, so content must give a value.
    schema.Field("chance", &HintsModeData::_chance).Required().Range(0.1, 1);
}

} // namespace Vesperlock::inline General::inline Data
