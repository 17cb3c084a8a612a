#pragma once
// What each market asks for its five goods, in points.
#include <array>

namespace bc {

// The goods in the order the market sets them up.
enum class Good { Pasaga, Kolba, Kiausis, Sienas, Zerkles };
constexpr int kGoodCount = 5;
constexpr int kMarketCount = 11;

using MarketPrices = std::array<int, kGoodCount>;  // indexed by Good

// market: 1 to kMarketCount, the market after that level.
const MarketPrices& marketPrices(int market);

}  // namespace bc
