#pragma once

#include "General/Data/Collection.h"
#include "General/Data/Collections/RecordsByType.h"
#include "General/Data/SessionData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

/// Holds one blackboard of each type, made on first request and kept for the run.
class SessionsCollection final : public Collection<SessionsCollection, SessionData> {
public:
    template <std::derived_from<SessionData> TSessionData>
    TSessionData& GetSessionData() {
        if (Engine::Object* held = _datas.Find(typeid(TSessionData))) {
            return static_cast<TSessionData&>(*held);
        }
        auto* created = Spawn<TSessionData>();
        Add(created);
        return *created;
    }

    void Add(SessionData* element) override;

    Engine::WakeBand Band() const override { return Engine::WakeBand::First; }

private:
    void OnWake() override;

    RecordsByType _datas;
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
