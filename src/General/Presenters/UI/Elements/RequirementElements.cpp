/*
 * Draws requirements: an item requirement as an icon and two counts coloured by whether it is met,
 * a building requirement as the building's current icon. UniversalRequirementPresenter offers its
 * record to each inner presenter, and PresentExactKind lets only one of the matching kind show
 * itself. Nothing here subscribes to the items or buildings, so a drawing stands until the record
 * is set or the element enabled again.
 */
#include "General/Presenters/UI/Elements/RequirementElements.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Items/ItemData.h"
#include "General/Data/Requirements/BuildingStateRequirementData.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Presenters/Requests.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

/// Hides the element first: one that draws when it is enabled may still be on from its last record.
template <class Kind>
void PresentExactKind(UIPresenter<const Kind>& element, const RequirementData* data) {
    element.Hide();
    // Comparing the exact type, after the null test, is what makes the static_cast below valid. A
    // dynamic_cast would also let derived kinds through.
    if (data != nullptr && typeid(*data) == typeid(Kind)) {
        // The record goes in before Show, because BuildingStateRequirementPresenter reads Data()
        // in OnEnable.
        element.SetData(static_cast<const Kind*>(data));
        element.Show();
    }
}

} // namespace

void ItemRequirementPresenter::Describe(Engine::Schema<ItemRequirementPresenter>& schema) {
    using Self = ItemRequirementPresenter;
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("countLabel", &Self::_countLabel);
    schema.Field("iconSatisfiedColor", &Self::_iconSatisfiedColor);
    schema.Field("iconUnsatisfiedColor", &Self::_iconUnsatisfiedColor);
    schema.Field("satisfiedColor", &Self::_satisfiedColor);
    schema.Field("unsatisfiedColor", &Self::_unsatisfiedColor);
    schema.Action("MoreDetails", &Self::MoreDetails);
}

void ItemRequirementPresenter::Present(const RequirementData* data) {
    PresentExactKind(*this, data);
}

void ItemRequirementPresenter::MoreDetails() const {
    ShowItemInfo(Data()->ItemId());
}

void ItemRequirementPresenter::OnDataChanged() {
    // Without a record there is no item to ask, so the icon is cleared and the label left as it
    // was.
    if (Data() == nullptr) {
        _iconImage->SetSprite(nullptr);
        return;
    }
    const ItemData& item = Data()->Item();
    // Owning exactly the asked number is enough: 5 asked and 5 owned is met, while 5 asked and 3
    // owned reads "5/3" in the unsatisfied colours.
    const bool isMet = item.Count() >= Data()->Count();
    _iconImage->SetSprite(item.Icon());
    _iconImage->SetColor(isMet ? _iconSatisfiedColor : _iconUnsatisfiedColor);
    _countLabel->SetText(fmt::format("{}/{}", Data()->Count(), item.Count()));
    _countLabel->SetColor(isMet ? _satisfiedColor : _unsatisfiedColor);
}

void BuildingStateRequirementPresenter::Describe(Engine::Schema<BuildingStateRequirementPresenter>& schema) {
    schema.Field("iconImage", &BuildingStateRequirementPresenter::_iconImage);
    schema.Action("MoreDetails", &BuildingStateRequirementPresenter::MoreDetails);
}

void BuildingStateRequirementPresenter::Present(const RequirementData* data) {
    PresentExactKind(*this, data);
}

// The building as it stands: in ruins until it is repaired, so that a met requirement shows it whole.
void BuildingStateRequirementPresenter::OnEnable() {
    // The result is dereferenced at once, so the requirement must name a building that the
    // collection holds.
    const BuildingData& building = *BuildingsCollection::Instance().GetBuildingById(Data()->BuildingId());
    _iconImage->SetSprite(building.State() == BuildingState::Destroyed ? building.BrokenIcon()
                                                                       : building.RepairedIcon());
}

void UniversalRequirementPresenter::Describe(Engine::Schema<UniversalRequirementPresenter>& schema) {
    schema.Field("innerPresenters", &UniversalRequirementPresenter::_innerPresenters);
}

void UniversalRequirementPresenter::OnEnable() {
    // Presenters of other kinds get the record too, because Present is also what hides one left on
    // by an earlier record.
    for (const auto& presenter : _innerPresenters) {
        presenter->Present(Data());
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
