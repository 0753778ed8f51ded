#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters {

/// Keeps its object only while the location is played under one of some anomalies.
class AnomalyRelatedPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<AnomalyRelatedPresenter>& schema);

private:
    void OnFirstFrame() override;

    std::vector<int> _anomalies;
};

} // namespace Vesperlock::inline General::inline Presenters
