/*
 * Adds the HUD's presenters to the type registry in a single call, so a new HUD presenter has to
 * be listed here to be registered with them.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Hud/BoosterButtonPresenter.h"
#include "General/Presenters/UI/Hud/ClockEffectPresenter.h"
#include "General/Presenters/UI/Hud/EnergyPanelPresenter.h"
#include "General/Presenters/UI/Hud/FundsPanelPresenter.h"
#include "General/Presenters/UI/Hud/PauseButtonPresenter.h"
#include "General/Presenters/UI/Hud/ProfilePanelPresenter.h"
#include "General/Presenters/UI/Hud/QuestsPanelPresenter.h"
#include "General/Presenters/UI/Hud/TimerPanelPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddHudTypes(Engine::TypeRegistry& types) {
    types.Add<BoosterButtonPresenter, ClockEffectPresenter, PauseButtonPresenter, TimerPanelPresenter>();
    // QuestPresenter has no include of its own above: it comes in through the header of
    // QuestsPanelPresenter, whose elements it forms.
    types.Add<EnergyPanelPresenter, FundsPanelPresenter, ProfilePanelPresenter, QuestPresenter, QuestsPanelPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
