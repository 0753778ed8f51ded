#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Hud/BoosterButtonPresenter.h"
#include "General/Presenters/UI/Hud/ClockEffectPresenter.h"
#include "General/Presenters/UI/Hud/PauseButtonPresenter.h"
#include "General/Presenters/UI/Hud/TimerPanelPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddHudTypes(Engine::TypeRegistry& types) {
    types.Add<BoosterButtonPresenter, ClockEffectPresenter, PauseButtonPresenter, TimerPanelPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
