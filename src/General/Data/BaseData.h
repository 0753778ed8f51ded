#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/CallbackList.h"

namespace Vesperlock::inline General::inline Data {

/// The base of every content record. Records refer to each other by id, which is unique within a record type.
class BaseData : public Engine::Asset {
public:
    static void Describe(Engine::Schema<BaseData>& schema);

    /// Raised at start-up for each loaded record.
    static Engine::CallbackList<BaseData*>& OnAnyDataLoaded();

    int Id() const { return _id; }

    /// Binds the record to its saved row.
    virtual void LoadDynamicData() {}
    /// Clears the run-time fields, before the record is bound.
    virtual void ResetToDefaults() {}

private:
    int _id = 0;
};

} // namespace Vesperlock::inline General::inline Data
