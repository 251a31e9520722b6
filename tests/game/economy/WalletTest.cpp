// The wallet: counts per kind, what collecting and paying announce, a kind never collected,
// and the summary's view of it.
#include <optional>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "support/RowName.h"

namespace economy_test {
namespace {

enum class Op { Collect, CollectOne, Pay, PayOne };

struct WalletStep {
    Op op;
    int amount = 0;
};

struct WalletCase {
    const char* name;
    std::vector<WalletStep> steps;
    std::optional<int> peek;
    bool available;
    std::vector<std::pair<const char*, int>> signals;  // in the order fired
};

using Wallet = EconomyWorld;

class WalletOps : public EconomyWorld, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(WalletOps, CountsAndAnnouncements) {
    const WalletCase& c = GetParam();
    Load();
    for (const WalletStep& s : c.steps) {
        switch (s.op) {
            case Op::Collect:
                wallet->CollectResources(coin, s.amount);
                break;
            case Op::CollectOne:
                wallet->CollectResources(coin);
                break;
            case Op::Pay:
                wallet->PayResource(coin, s.amount);
                break;
            case Op::PayOne:
                wallet->PayResource(coin);
                break;
        }
    }
    EXPECT_EQ(wallet->PeekResourceAmount(coin), c.peek);
    EXPECT_EQ(wallet->IsResouceAvaiable(coin), c.available);
    ASSERT_EQ(heard.size(), c.signals.size());
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].kind, c.signals[i].first) << i;
        EXPECT_EQ(heard[i].amount, c.signals[i].second) << i;
        EXPECT_EQ(heard[i].resource, coin) << i;
    }
    // No other kind is touched.
    EXPECT_EQ(wallet->PeekResourceAmount(red), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Wallet, WalletOps,
    ::testing::Values(
        WalletCase{"NeverCollected", {}, std::nullopt, false, {}},
        WalletCase{"OneUnitPayOfANeverCollectedKind", {{Op::PayOne}}, std::nullopt, false, {}},
        WalletCase{"CollectAmount", {{Op::Collect, 5}}, 5, true, {{"collected", 5}}},
        WalletCase{"CollectOneUnitTwice",
                   {{Op::CollectOne}, {Op::CollectOne}},
                   2,
                   true,
                   {{"collected", 1}, {"collected", 1}}},
        WalletCase{"CollectZeroIsAnnouncedAndHoldsTheKind",
                   {{Op::Collect, 0}},
                   0,
                   false,
                   {{"collected", 0}}},
        WalletCase{"PayEverythingBack",
                   {{Op::Collect, 3}, {Op::Pay, 3}},
                   0,
                   false,
                   {{"collected", 3}, {"paid", 3}}},
        WalletCase{"OneUnitPay",
                   {{Op::Collect, 2}, {Op::PayOne}},
                   1,
                   true,
                   {{"collected", 2}, {"paid", 1}}},
        WalletCase{"OneUnitPayAtZeroFiresNothing",
                   {{Op::Collect, 1}, {Op::PayOne}, {Op::PayOne}},
                   0,
                   false,
                   {{"collected", 1}, {"paid", 1}}}),
    test::RowName{});

TEST_F(Wallet, APriceOfZeroIsAffordableEvenInAKindNeverHeld) {
    Load();
    EXPECT_TRUE(wallet->CanAfford(green, 0));
    EXPECT_FALSE(wallet->CanAfford(green, 1));
    wallet->CollectResources(green, 4);
    EXPECT_TRUE(wallet->CanAfford(green, 4));
    EXPECT_FALSE(wallet->CanAfford(green, 5));
    // Paying nothing of a kind never held leaves it unheld.
    wallet->PayResource(red, 0);
    EXPECT_EQ(wallet->PeekResourceAmount(red), std::nullopt);
}

TEST_F(Wallet, TheSummaryShowsTheWalletByKindName) {
    Load();
    EXPECT_EQ(summary.data()["wallet"], nlohmann::ordered_json::object());
    wallet->CollectResources(red, 3);
    wallet->CollectResources(coin, 7);
    wallet->PayResource(red, 3);
    EXPECT_EQ(summary.data()["wallet"].dump(), R"({"Coin":7,"Red":0})");
}

}  // namespace
}  // namespace economy_test
