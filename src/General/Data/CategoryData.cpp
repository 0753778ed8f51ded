/*
 * Describes how a category, an id with a translated name, is read from content.
 */
#include "General/Data/CategoryData.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::inline General::inline Data {

void CategoryData::Describe(Engine::Schema<CategoryData>& schema) {
    schema.Base<BaseData>();
    schema.Term("name", &CategoryData::_name);
}

} // namespace Vesperlock::inline General::inline Data
