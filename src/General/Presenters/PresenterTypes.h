#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::inline General::inline Presenters {

/// Makes the views that all locations share known to the content loader.
void AddPresenterTypes(Engine::TypeRegistry& types);

// Its groups, each in a file beside the views it lists.
void AddFrameworkTypes(Engine::TypeRegistry& types);
void AddHelperTypes(Engine::TypeRegistry& types);
void AddLoadingTypes(Engine::TypeRegistry& types);
void AddMapTypes(Engine::TypeRegistry& types);
void AddHudTypes(Engine::TypeRegistry& types);
void AddElementTypes(Engine::TypeRegistry& types);
void AddLocationFlowTypes(Engine::TypeRegistry& types);
void AddContentDialogTypes(Engine::TypeRegistry& types);
void AddCustomizationTypes(Engine::TypeRegistry& types);
void AddOverlayTypes(Engine::TypeRegistry& types);
void AddShopTypes(Engine::TypeRegistry& types);
void AddTutorialTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::inline General::inline Presenters
