#pragma once

#include "General/Data/BaseData.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Importers {

/// Takes each loaded record that is a `TData`, binds it to its saved state and adds it to its registry.
template <class TData, class TCollection>
class ImportSystem : public System {
public:
    Engine::WakeBand Band() const override { return Engine::WakeBand::Second; }

protected:
    void OnWake() override { BaseData::OnAnyDataLoaded().Add<&ImportSystem::OnAnyDataLoaded>(this); }

    virtual void Execute(TData* data) {
        data->ResetToDefaults();
        data->LoadDynamicData();
        TCollection::Instance().Add(data);
    }

private:
    void OnAnyDataLoaded(BaseData* data) {
        if (auto* accepted = dynamic_cast<TData*>(data)) {
            Execute(accepted);
        }
    }
};

} // namespace Vesperlock::inline General::inline Systems::inline Importers
