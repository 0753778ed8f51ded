#pragma once

#include "Engine/Core/CallbackList.h"
#include "General/Data/HashSet.h"
#include "General/Data/RecordPool.h"
#include "General/MonoSingleton.h"

#include <string>

namespace Vesperlock::inline General::inline Data {

[[noreturn]] void ThrowMissingRecord(const std::type_info& type, int id);

template <class TSelf = void, class TRecord = void, class TCollection = HashSet<TRecord*>>
class Collection;

/// The base of every registry.
template <>
class Collection<> : public Engine::Component {};

/// The registry of one record type. Plain records cycle: `Spawn`, fill, `Add`, and later `Delete` back to the pool.
/// The registry owns whatever it spawned, so a record stays readable for as long as the registry lives.
template <class TSelf, class TRecord, class TCollection>
class Collection : public MonoSingleton<TSelf, Collection<>> {
public:
    Engine::CallbackList<TRecord*> OnAnyRecordAdded;
    Engine::CallbackList<TRecord*> OnAnyRecordRemoved;
    Engine::CallbackList<> OnRecordsCountChanged;

    int RecordsCount() const { return _records.Count(); }

    virtual void Add(TRecord* element) {
        _records.Add(element);
        OnAnyRecordAdded.Raise(element);
        OnRecordsCountChanged.Raise();
    }

    void Delete(TRecord* element) { Delete(element, true); }

    /// Does nothing for a record that is not here. One deleted without `despawn` is left untouched until its last
    /// reader hands it to `Despawn`. An override needs `using Collection::Delete`.
    virtual void Delete(TRecord* element, bool despawn) {
        if (!_records.Remove(element)) {
            return;
        }
        if (despawn) {
            Despawn(element);
        }
        OnRecordsCountChanged.Raise();
        OnAnyRecordRemoved.Raise(element);
    }

    virtual void DeleteAll() {
        // Borrowed for the call, in case a callback deletes everything too.
        TCollection doomed = std::exchange(_deleteSet, {});
        doomed = _records;
        for (TRecord* record : doomed) {
            Delete(record);
        }
        doomed.Clear();
        _deleteSet = std::move(doomed);
    }

    /// Refills a `HashSet` or a `std::vector` with the records that pass every filter.
    template <class Container, class... Filters>
    void GetElements(Container& set, const Filters&... filters) const {
        Empty(set);
        for (TRecord* record : _records) {
            if ((std::invoke(filters, record) && ...)) {
                Append(set, record);
            }
        }
    }

    /// For an id that comes from content, where a missing record is an error.
    TRecord& Require(int id) const {
        TRecord* found = FindById(id);
        if (found == nullptr) {
            ThrowMissingRecord(typeid(TRecord), id);
        }
        return *found;
    }

    /// A pooled record of exactly that type, with the values it last had, or else a new one. It is not added.
    template <std::derived_from<TRecord> TConcreteRecord = TRecord>
    TConcreteRecord* Spawn() {
        auto* pooled = static_cast<TRecord*>(_cache.Take(typeid(TConcreteRecord)));
        return pooled != nullptr ? static_cast<TConcreteRecord*>(pooled) : Create<TConcreteRecord>();
    }

    /// At most once between two spawns, and only while the record is not in the registry.
    virtual void Despawn(TRecord* record) { _cache.PutBack(typeid(*record), record); }

    std::string ToString() const override { return "Records: " + std::to_string(RecordsCount()); }

protected:
    const TCollection& Records() const { return _records; }

    /// The first record that passes the test; null when none does.
    template <class Test>
    TRecord* FindFirst(const Test& test) const {
        for (TRecord* record : _records) {
            if (std::invoke(test, record)) {
                return record;
            }
        }
        return nullptr;
    }

    TRecord* FindById(int id) const {
        return FindFirst([id](const TRecord* record) { return record->Id() == id; });
    }

    template <std::derived_from<TRecord> TConcreteRecord = TRecord>
    void InitializeCache(int size) {
        for (int made = 0; made < size; ++made) {
            Despawn(Create<TConcreteRecord>());
        }
    }

private:
    template <class TConcreteRecord>
    TConcreteRecord* Create() {
        static_assert(std::same_as<TConcreteRecord, TRecord> || std::is_polymorphic_v<TRecord>,
                      "the pool tells subtypes apart at run time: give the record type a virtual destructor");
        return _cache.template Create<TConcreteRecord>();
    }

    template <class T>
    static void Empty(HashSet<T>& set) {
        set.Clear();
    }

    template <class T>
    static void Empty(std::vector<T>& list) {
        list.clear();
    }

    template <class T>
    static void Append(HashSet<T>& set, TRecord* record) {
        set.Add(record);
    }

    template <class T>
    static void Append(std::vector<T>& list, TRecord* record) {
        list.push_back(record);
    }

    TCollection _records;
    TCollection _deleteSet;
    RecordPool _cache;
};

} // namespace Vesperlock::inline General::inline Data
