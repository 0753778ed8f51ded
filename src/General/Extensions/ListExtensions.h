/*
 * Sorts a contiguous list in place by quicksort, with insertion sort for short parts and heap sort
 * once splitting goes too deep. Sort sets the depth budget; the recursion partitions a part, then
 * sorts both sides of the pivot. Since the swaps follow only from the comparisons, a changed
 * threshold, pivot choice or comparison order can reorder equal entries.
 */
#pragma once

#include <bit>
#include <span>
#include <utility>

namespace Vesperlock::inline General::inline Extensions::ListExtensions {

namespace Detail {

template <class T, class Less>
class IntroSort {
public:
    explicit IntroSort(Less less) : _less(std::move(less)) {}

    void Sort(std::span<T> part, size_t depth) {
        if (part.size() <= SmallPart) {
            SortSmall(part);
        } else if (depth == 0) {
            HeapSort(part);
        } else {
            const size_t pivot = Partition(part);
            Sort(part.subspan(pivot + 1), depth - 1);
            Sort(part.first(pivot), depth - 1);
        }
    }

private:
    static constexpr size_t SmallPart = 16;

    void Order(T& first, T& second) {
        if (_less(second, first)) {
            std::swap(first, second);
        }
    }

    void Order(T& first, T& second, T& third) {
        Order(first, second);
        Order(first, third);
        Order(second, third);
    }

    void SortSmall(std::span<T> part) {
        // Not just a shortcut: equal entries can end up in another order than in the loop below.
        // 2a, 2b, 1 becomes 1, 2b, 2a here, but 1, 2a, 2b there.
        if (part.size() == 3) {
            Order(part[0], part[1], part[2]);
            return;
        }
        for (size_t next = 1; next < part.size(); ++next) {
            for (size_t i = next; i > 0 && _less(part[i], part[i - 1]); --i) {
                std::swap(part[i], part[i - 1]);
            }
        }
    }

    /// Around the median of the first, middle and last entry; returns where that ends up.
    size_t Partition(std::span<T> part) {
        const size_t last = part.size() - 1;
        Order(part[0], part[last / 2], part[last]);
        std::swap(part[last / 2], part[last - 1]);
        // Stays valid as a reference because the loop swaps only slots before it. It also stops
        // the left scan, as part[0], never greater than the pivot, stops the right one, so neither
        // needs a bounds check. This relies on a comparison that is false for equal entries.
        const T& pivot = part[last - 1];
        size_t left = 0;
        size_t right = last - 1;
        while (left < right) {
            while (_less(part[++left], pivot)) {
            }
            while (_less(pivot, part[--right])) {
            }
            if (left < right) {
                std::swap(part[left], part[right]);
            }
        }
        std::swap(part[left], part[last - 1]);
        return left;
    }

    void HeapSort(std::span<T> part) {
        for (size_t parent = part.size() / 2; parent-- > 0;) {
            SiftDown(part, parent);
        }
        // Reached only with more than 16 entries, so size minus one cannot wrap.
        for (size_t end = part.size() - 1; end > 0; --end) {
            std::swap(part[0], part[end]);
            SiftDown(part.first(end), 0);
        }
    }

    void SiftDown(std::span<T> heap, size_t parent) {
        for (size_t child = 2 * parent + 1; child < heap.size(); child = 2 * parent + 1) {
            if (child + 1 < heap.size() && _less(heap[child], heap[child + 1])) {
                ++child;
            }
            if (!_less(heap[parent], heap[child])) {
                return;
            }
            std::swap(heap[parent], heap[child]);
            parent = child;
        }
    }

    Less _less;
};

} // namespace Detail

/// An introspective sort. It is not stable, but unlike `std::sort` it leaves equal entries in the same order on every
/// platform, which a draw that must follow from its seed depends on.
template <class List, class Less>
void Sort(List& list, Less less) {
    // 1000 entries have a bit width of 10 and so get 20 levels.
    Detail::IntroSort<typename List::value_type, Less>(std::move(less)).Sort(list, 2 * std::bit_width(list.size()));
}

} // namespace Vesperlock::inline General::inline Extensions::ListExtensions
