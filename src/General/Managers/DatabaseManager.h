#pragma once

#include "Engine/Storage/Database.h"
#include "General/MonoSingleton.h"

namespace Vesperlock::Engine {
class SqlManager;
}

namespace Vesperlock::inline General::inline Managers {

/// The only gateway to the save. Everything is written at once, so there is no save step at pause or quit; the log of
/// those writes is moved into the file while a location loads, behind its loading screen.
class DatabaseManager final : public MonoSingleton<DatabaseManager> {
public:
    static void Describe(Engine::Schema<DatabaseManager>& schema);

    template <class T>
    std::optional<T> SelectRecord(int id) {
        return Database().SelectFirst<T>(id);
    }

    template <class T>
    std::vector<T> SelectRecords() {
        return Database().SelectAll<T>();
    }

    void InsertRecord(Engine::RowReference data) { Database().Insert(data); }
    /// The row must live until `InsertScheduledRecords`, which takes its values of that moment.
    void ScheduleInsertRecord(Engine::RowReference data) { _objects2Insert.push_back(data); }
    void InsertScheduledRecords();
    void UpdateRecord(Engine::RowReference data) { Database().Update(data); }
    void DeleteRecord(Engine::RowReference data) { Database().Delete(data); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginLocationLoading() { Database().Checkpoint(); }
    Engine::Database& Database() const;

    Engine::Handle<Engine::SqlManager> _sqlManager;
    std::vector<Engine::RowReference> _objects2Insert;
};

} // namespace Vesperlock::inline General::inline Managers
