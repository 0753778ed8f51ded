/*
 * Adds a list of language sources to the fields of the base record; the list is not marked as
 * required.
 */
#include "General/Data/TranslationData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/LanguageSource.h"

namespace Vesperlock::inline General::inline Data {

void TranslationData::Describe(Engine::Schema<TranslationData>& schema) {
    schema.Base<BaseData>();
    schema.Field("languageSources", &TranslationData::_languageSources);
}

} // namespace Vesperlock::inline General::inline Data
