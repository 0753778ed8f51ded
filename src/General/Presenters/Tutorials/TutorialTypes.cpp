#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/Tutorials/TutorialMaskCameraPresenter.h"
#include "General/Presenters/Tutorials/TutorialMaskPresenter.h"
#include "General/Presenters/Tutorials/TutorialMessagePopupPresenter.h"
#include "General/Presenters/Tutorials/TutorialPointerPresenter.h"
#include "General/Systems/Tutorials/New/CombineCollectionTutorialSystem.h"
#include "General/Systems/Tutorials/New/CustomizeTutorialSystem.h"
#include "General/Systems/Tutorials/New/InfiniteTimeTutorialSystem.h"
#include "General/Systems/Tutorials/New/LowEnergyTutorialSystem.h"
#include "General/Systems/Tutorials/New/NextActorTutorialSystem.h"
#include "General/Systems/Tutorials/New/PreloadTutorialSystem.h"
#include "General/Systems/Tutorials/New/RepairLibraryTutorialSystem.h"
#include "General/Systems/Tutorials/New/TalkToActorTutorialSystem.h"

namespace Vesperlock::inline General::inline Presenters {

void AddTutorialTypes(Engine::TypeRegistry& types) {
    types.Add<TutorialMaskPresenter, TutorialMaskCameraPresenter, TutorialMaskPostEffectPresenter,
              TutorialMaskPartPresenter, TutorialMessagePopupPresenter, TutorialPointerPresenter>();
    using namespace Systems::Tutorials::New;
    types.Add<PreloadTutorialSystem, InfiniteTimeTutorialSystem, RepairLibraryTutorialSystem, NextActorTutorialSystem,
              CombineCollectionTutorialSystem, LowEnergyTutorialSystem, CustomizeTutorialSystem,
              TalkToActorTutorialSystem>();
}

} // namespace Vesperlock::inline General::inline Presenters
