/*
 * Opens the save with all its tables on wake, flushes queued rows in one call and listens for the
 * start of a location load while enabled.
 */
#include "General/Managers/DatabaseManager.h"

#include "Engine/Content/Schema.h"
#include "Engine/Storage/SqlManager.h"
#include "General/Data/Rows.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Managers {

void DatabaseManager::Describe(Engine::Schema<DatabaseManager>& schema) {
    schema.Field("sqlManager", &DatabaseManager::_sqlManager);
}

void DatabaseManager::InsertScheduledRecords() {
    Database().InsertAll(_objects2Insert);
    // Emptied so that the next call does not insert the same rows again, and the rows need not
    // live on.
    _objects2Insert.clear();
}

void DatabaseManager::OnWake() {
    MonoSingleton::OnWake();
    _sqlManager->Open(Rows::AllTables());
}

void DatabaseManager::OnEnable() {
    SignalsManager::Instance().AddListener<BeginLocationLoadingSignal, &DatabaseManager::OnBeginLocationLoading>(this);
}

void DatabaseManager::OnDisable() {
    // Must name the same signal and method as the registration.
    SignalsManager::Instance().RemoveListener<BeginLocationLoadingSignal, &DatabaseManager::OnBeginLocationLoading>(
        this);
}

Engine::Database& DatabaseManager::Database() const {
    return _sqlManager->Database();
}

} // namespace Vesperlock::inline General::inline Managers
