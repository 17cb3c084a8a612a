#pragma once
// A stable sort for the short lists sorted while the game runs: smaller than the standard
// library's merge sort in the browser build, and the same order from every standard
// library, even for a comparison that is not a strict weak order (rows told apart with a
// slack).
#include <cstddef>
#include <utility>
#include <vector>

namespace bc {

template <class T, class Less>
void insertionSort(std::vector<T>& items, Less less) {
    for (std::size_t k = 1; k < items.size(); ++k) {
        T moving = std::move(items[k]);
        std::size_t at = k;
        for (; at > 0 && less(moving, items[at - 1]); --at) items[at] = std::move(items[at - 1]);
        items[at] = std::move(moving);
    }
}

}  // namespace bc
