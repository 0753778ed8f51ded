/*
 * Registers the tutorials' presenters and systems with the type registry, in one function that
 * keeps no state. The systems come from two namespaces, Systems::Tutorials and New nested within
 * it. Both hold a CombineCollectionTutorialSystem, which is why one of the two is added in a
 * different way.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/Tutorials/TutorialMaskCameraPresenter.h"
#include "General/Presenters/Tutorials/TutorialMaskPresenter.h"
#include "General/Presenters/Tutorials/TutorialMessagePopupPresenter.h"
#include "General/Presenters/Tutorials/TutorialPointerPresenter.h"
#include "General/Systems/Tutorials/BuyWeaponTutorialSystem.h"
#include "General/Systems/Tutorials/CombineCollectionTutorialSystem.h"
#include "General/Systems/Tutorials/CustomizationTutorialSystem.h"
#include "General/Systems/Tutorials/FirstQuestCompleteTutorialSystem.h"
#include "General/Systems/Tutorials/FirstRunTutorialSystem.h"
#include "General/Systems/Tutorials/New/CombineCollectionTutorialSystem.h"
#include "General/Systems/Tutorials/New/CustomizeTutorialSystem.h"
#include "General/Systems/Tutorials/New/InfiniteTimeTutorialSystem.h"
#include "General/Systems/Tutorials/New/LowEnergyTutorialSystem.h"
#include "General/Systems/Tutorials/New/NextActorTutorialSystem.h"
#include "General/Systems/Tutorials/New/PreloadTutorialSystem.h"
#include "General/Systems/Tutorials/New/RepairLibraryTutorialSystem.h"
#include "General/Systems/Tutorials/New/TalkToActorTutorialSystem.h"
#include "General/Systems/Tutorials/NewWearTutorialSystem.h"

namespace Vesperlock::inline General::inline Presenters {

void AddTutorialTypes(Engine::TypeRegistry& types) {
    types.Add<TutorialMaskPresenter, TutorialMaskCameraPresenter, TutorialMaskPostEffectPresenter,
              TutorialMaskPartPresenter, TutorialMessagePopupPresenter, TutorialPointerPresenter>();
    using namespace Systems::Tutorials;
    // The short names resolve through the using directive above, which reaches no further than
    // this function. It does not open New, so CombineCollectionTutorialSystem here means the one
    // directly in Systems::Tutorials.
    types.Add<FirstRunTutorialSystem, FirstQuestCompleteTutorialSystem, CustomizationTutorialSystem,
              BuyWeaponTutorialSystem, CombineCollectionTutorialSystem, NewWearTutorialSystem>();
    types.Add<New::PreloadTutorialSystem, New::InfiniteTimeTutorialSystem, New::RepairLibraryTutorialSystem,
              New::NextActorTutorialSystem, New::LowEnergyTutorialSystem, New::CustomizeTutorialSystem,
              New::TalkToActorTutorialSystem>();
    // Its unqualified name is the same as that of a system added above, so it gets an explicit
    // name whose "New." keeps the two apart. Whatever refers to this type by name has to use
    // exactly this string.
    types.AddAs<New::CombineCollectionTutorialSystem>("New.CombineCollectionTutorialSystem");
}

} // namespace Vesperlock::inline General::inline Presenters
