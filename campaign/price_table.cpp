#include "campaign/price_table.h"

namespace bc {

namespace {
// Pasaga, Kolba, Kiausis, Sienas, Zerkles.
constexpr std::array<MarketPrices, kMarketCount> kPrices{{
    {311, 312, 313, 314, 8},  // turgus1: only scissors are within reach after level 1
    {4, 25, 20, 1, 18},       // turgus2
    {10, 70, 50, 2, 20},      // turgus3
    {7, 150, 10, 2, 20},      // turgus4
    {10, 50, 20, 2, 5},       // turgus5
    {25, 50, 50, 20, 10},     // turgus6
    {10, 50, 10, 25, 20},     // turgus7
    {10, 150, 50, 2, 20},     // turgus8
    {10, 50, 50, 2, 5},       // turgus9
    {10, 80, 50, 2, 10},      // turgus10
    {10, 50, 50, 2, 20},      // turgus11
}};
}  // namespace

const MarketPrices& marketPrices(int market) {
    if (market < 1) market = 1;
    if (market > kMarketCount) market = kMarketCount;
    return kPrices[static_cast<std::size_t>(market - 1)];
}

}  // namespace bc
