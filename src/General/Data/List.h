#pragma once

#include <algorithm>
#include <vector>

namespace Vesperlock::inline General::inline Data {

/// The record set of a registry that keeps the plain order of adding: a removal closes the gap.
template <class T>
class List {
public:
    void Add(T value) { _values.push_back(std::move(value)); }

    bool Remove(const T& value) {
        const auto found = std::find(begin(), end(), value);
        if (found == end()) {
            return false;
        }
        _values.erase(found);
        return true;
    }

    void Clear() { _values.clear(); }
    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
    int Count() const { return static_cast<int>(_values.size()); }

    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::vector<T> _values;
};

} // namespace Vesperlock::inline General::inline Data
