#include "platform/insertion_sort.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace bc::testing {
namespace {

// Children are made in depth order, and placements of one depth in the order the symbol
// lists them: the sort must keep ties where they were.
TEST(InsertionSort, OrdersByKeyAndKeepsTiesInTheirOrder) {
    using Item = std::pair<int, char>;
    const struct {
        std::vector<Item> in, out;
    } cases[] = {
        {{}, {}},
        {{{1, 'a'}}, {{1, 'a'}}},
        {{{3, 'a'}, {1, 'b'}, {2, 'c'}}, {{1, 'b'}, {2, 'c'}, {3, 'a'}}},
        {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {2, 'e'}},
         {{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}, {2, 'e'}}},
        {{{5, 'a'}, {4, 'b'}, {3, 'c'}, {2, 'd'}}, {{2, 'd'}, {3, 'c'}, {4, 'b'}, {5, 'a'}}},
    };
    for (const auto& c : cases) {
        std::vector<Item> items = c.in;
        insertionSort(items, [](const Item& a, const Item& b) { return a.first < b.first; });
        EXPECT_EQ(items, c.out);
    }
}

}  // namespace
}  // namespace bc::testing
