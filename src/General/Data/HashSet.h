#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace Vesperlock::inline General::inline Data {

/// A set of small values, usually record pointers, whose order never depends on addresses: values come in the order
/// of adding, except that one added after removals takes the slot vacated last, and a set that became empty starts
/// over. It may be changed while it is enumerated, and refilling it allocates nothing.
template <class T>
class HashSet {
public:
    class Iterator;

    /// False when the value was there already.
    bool Add(T value) {
        if (Contains(value)) {
            return false;
        }
        const int index = TakeSlot();
        _slots[index].Value = std::move(value);
        _slots[index].IsUsed = true;
        Link(index);
        ++_count;
        return true;
    }

    /// False when the value was not there.
    bool Remove(const T& value) {
        const int index = SlotOf(value);
        if (index == None) {
            return false;
        }
        Unlink(index);
        _slots[index].IsUsed = false;
        _slots[index].Next = std::exchange(_lastVacated, index);
        if (--_count == 0) {
            Clear();
        }
        return true;
    }

    void Clear() {
        _slots.clear();
        std::fill(_buckets.begin(), _buckets.end(), None);
        _lastVacated = None;
        _count = 0;
    }

    bool Contains(const T& value) const { return SlotOf(value) != None; }
    int Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }

    Iterator begin() const { return Iterator(this, NextUsed(0)); }
    Iterator end() const { return Iterator(this, None); }

private:
    static constexpr int None = -1;

    struct Slot {
        T Value{};
        /// The next slot of the same bucket or, in a vacated slot, the one vacated before it.
        int Next = None;
        bool IsUsed = false;
    };

    size_t BucketOf(const T& value) const {
        // Addresses are alike in their low bits; the multiplication spreads them.
        const uint64_t mixed = static_cast<uint64_t>(std::hash<T>()(value)) * 0x9E3779B97F4A7C15U;
        return (mixed >> 32) & (_buckets.size() - 1);
    }

    int SlotOf(const T& value) const {
        int index = _slots.empty() ? None : _buckets[BucketOf(value)];
        while (index != None && !(_slots[index].Value == value)) {
            index = _slots[index].Next;
        }
        return index;
    }

    int TakeSlot() {
        if (_lastVacated != None) {
            return std::exchange(_lastVacated, _slots[_lastVacated].Next);
        }
        const int index = static_cast<int>(_slots.size());
        if (_slots.size() == _buckets.size()) {
            _buckets.assign(std::max<size_t>(8, _buckets.size() * 2), None);
            for (int used = 0; used < index; ++used) {
                Link(used);
            }
        }
        _slots.emplace_back();
        return index;
    }

    void Link(int index) { _slots[index].Next = std::exchange(_buckets[BucketOf(_slots[index].Value)], index); }

    void Unlink(int index) {
        int* link = &_buckets[BucketOf(_slots[index].Value)];
        while (*link != index) {
            link = &_slots[*link].Next;
        }
        *link = _slots[index].Next;
    }

    int NextUsed(size_t from) const {
        while (from < _slots.size() && !_slots[from].IsUsed) {
            ++from;
        }
        return from < _slots.size() ? static_cast<int>(from) : None;
    }

    std::vector<Slot> _slots;
    std::vector<int> _buckets;
    int _lastVacated = None;
    int _count = 0;
};

/// Remembers a slot's number and hands out copies, so nothing dangles when the set grows or shrinks under it.
template <class T>
class HashSet<T>::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T;

    Iterator() = default;
    Iterator(const HashSet* set, int index) : _set(set), _index(index) {}

    T operator*() const { return _set->_slots[_index].Value; }

    Iterator& operator++() {
        _index = _set->NextUsed(_index + 1);
        return *this;
    }

    Iterator operator++(int) {
        const Iterator before = *this;
        ++*this;
        return before;
    }

    bool operator==(const Iterator&) const = default;

private:
    const HashSet* _set = nullptr;
    int _index = None;
};

} // namespace Vesperlock::inline General::inline Data
