/*
 * Describes the id that record types inherit, and keeps the load callbacks for all of them in one
 * list that belongs to the run state.
 */
#include "General/Data/BaseData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RunState.h"

namespace Vesperlock::inline General::inline Data {
namespace {

struct LoadedRecords {
    Engine::CallbackList<BaseData*> OnAny;
};

} // namespace

void BaseData::Describe(Engine::Schema<BaseData>& schema) {
    schema.Field("id", &BaseData::_id);
}

Engine::CallbackList<BaseData*>& BaseData::OnAnyDataLoaded() {
    return Engine::RunState<LoadedRecords>().OnAny;
}

} // namespace Vesperlock::inline General::inline Data
