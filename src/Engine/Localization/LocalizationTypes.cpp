/*
 * Registers LanguageSource, the one localization type here, so that the registry knows it.
 */
#include "Engine/Localization/LocalizationTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Localization/LanguageSource.h"

namespace Vesperlock::Engine {

void AddLocalizationTypes(TypeRegistry& types) {
    types.Add<LanguageSource>();
}

} // namespace Vesperlock::Engine
