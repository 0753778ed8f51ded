#pragma once

#include "General/Data/Actions/ActionData.h"

namespace Vesperlock::inline General::inline Data::inline Actions {

class HighlightBuildingActionData final : public ActionData {
public:
    static void Describe(Engine::Schema<HighlightBuildingActionData>& schema);

    int BuildingId() const { return _buildingId; }
    void SetBuildingId(int buildingId) { _buildingId = buildingId; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    void Schedule() const override;

private:
    int _buildingId = 0;
    float _duration = 0;
};

class HighlightLocationActionData final : public ActionData {
public:
    static void Describe(Engine::Schema<HighlightLocationActionData>& schema);

    void Schedule() const override;

private:
    int _locationId = 0;
    float _duration = 0;
};

} // namespace Vesperlock::inline General::inline Data::inline Actions
