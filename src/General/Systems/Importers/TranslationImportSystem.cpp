/*
 * Passes each configured language source to the localization when the system wakes; an empty list
 * adds nothing.
 */
#include "General/Systems/Importers/TranslationImportSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/LanguageSource.h"
#include "Engine/Localization/Localization.h"

namespace Vesperlock::inline General::inline Systems::inline Importers {

void TranslationImportSystem::Describe(Engine::Schema<TranslationImportSystem>& schema) {
    schema.Field("languageSources", &TranslationImportSystem::_languageSources);
}

void TranslationImportSystem::OnWake() {
    for (const Engine::LanguageSource* source : _languageSources) {
        // The entry is dereferenced here, so the configured list must not contain null pointers.
        Engine::Localization::AddSource(*source);
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Importers
