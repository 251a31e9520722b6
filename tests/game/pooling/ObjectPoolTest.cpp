// The generic pool: where the slot search lands, how the pool grows, and foreign releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Managers/Pooling/ObjectPool.h"
#include "engine/core/Log.h"
#include "support/RowName.h"

namespace {

using Core::Managers::Pooling::ObjectPool;

// Tests the generic pool with plain integers for items, so no scene or engine object is needed.
// The factory hands out 0, 1, 2 and so on, which makes an item's value show when it was made and
// how often the factory ran. The table replays short scripts of gets and releases and compares the
// items given with the final counts and search position. The later tests cover foreign releases,
// removal and a throwing factory.
struct Op {
    enum Kind { Get, Release } kind;
    // Read for a release only; a get leaves it at nought.
    int item = 0;
};
constexpr Op G{Op::Get};
constexpr Op R(int item) {
    return {Op::Release, item};
}

struct SearchCase {
    const char* name;
    int initialSize;
    std::vector<Op> ops;
    std::vector<int> taken;  // the items handed out by the Gets, in order
    int count;
    int used;
    // Where the next search starts from: it looks first at the slot behind this one and wraps
    // round. A pool of three starts at 0, so its first get takes slot 1. Growing leaves the index
    // alone, as in the pool of two that ends with three items and index 0.
    int lastIndex;
};

// Items are numbered in the order the factory made them, so an item names its slot.
const SearchCase kSearchCases[] = {
    {"EmptyPoolMakesItsFirstItem", 0, {G}, {0}, 1, 1, 0},
    {"SearchStartsBehindLastSlot", 3, {G}, {1}, 3, 1, 1},
    {"FreeSlotBehindLastIsTakenFirst", 3, {G, R(1), G, G}, {1, 2, 0}, 3, 2, 0},
    {"FullPoolGrowsWithoutMovingStart", 2, {G, G, G}, {1, 0, 2}, 3, 3, 0},
    {"CountStaysAtHighWaterMark", 0, {G, G, G, R(0), R(1), R(2), G}, {0, 1, 2, 1}, 3, 1, 1},
    {"ReleasedSlotFoundAmongBusyOnes", 3, {G, G, G, R(0), G}, {1, 2, 0, 0}, 3, 3, 0},
};

// Keeps the test names that ctest lists short.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SlotSearch, HandsOutTheExpectedSlots) {
    const SearchCase& c = GetParam();
    int made = 0;
    ObjectPool<int> pool([&made]() { return made++; }, c.initialSize);
    std::vector<int> taken;
    for (const Op& op : c.ops) {
        if (op.kind == Op::Get)
            taken.push_back(pool.GetItem());
        else
            pool.ReleaseItem(op.item);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(pool.Count(), c.count);
    EXPECT_EQ(pool.CountUsedItems(), c.used);
    EXPECT_EQ(pool.LastIndex(), c.lastIndex);
    // The count of factory calls covers the items made up front as well as those added by growth.
    EXPECT_EQ(made, c.count) << "only a full pool makes new items";
}

INSTANTIATE_TEST_SUITE_P(ObjectPool, SlotSearch, ::testing::ValuesIn(kSearchCases),
                         ::test::RowName{});

TEST(ObjectPool, ReleasingAnItemNotHandedOutOnlyWarns) {
    engine::log::Capture log;
    int made = 0;
    ObjectPool<int> pool([&made]() { return made++; }, 2);
    int item = pool.GetItem();

    pool.ReleaseItem(42);
    pool.ReleaseItem(item);
    // The item is idle again by now, so this second release counts as foreign. It warns and does
    // not push the used count below nought.
    pool.ReleaseItem(item);

    EXPECT_EQ(log.Count("This object pool does not contain the item provided: 42"), 1u);
    EXPECT_EQ(
        log.Count("This object pool does not contain the item provided: " + std::to_string(item)),
        1u);
    EXPECT_EQ(pool.CountUsedItems(), 0);
    EXPECT_EQ(pool.Count(), 2);
}

TEST(ObjectPool, ARemovedItemTakesItsSlotAlongAndTheSearchKeepsItsPlace) {
    int made = 0;
    ObjectPool<int> pool([&made]() { return made++; }, 4);
    EXPECT_EQ(pool.GetItem(), 1);
    EXPECT_EQ(pool.GetItem(), 2);

    pool.RemoveItem(2);  // handed out, and the slot handed out last
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.CountUsedItems(), 1);
    // Items 0, 1 and 3 are left, and the search goes on behind item 1. It neither skips item 3 nor
    // starts over at item 0.
    EXPECT_EQ(pool.GetItem(), 3) << "the search goes on behind the removed slot";
    pool.RemoveItem(0);  // idle, ahead of the search
    EXPECT_EQ(pool.GetItem(), 4) << "all busy: a new item";
    pool.ReleaseItem(1);
    // The slots now hold 1, 3 and 4. The search begins at 4, which is busy, and wraps round to the
    // released 1.
    EXPECT_EQ(pool.GetItem(), 1);

    engine::log::Capture log;
    pool.RemoveItem(42);  // never in the pool: nothing to do
    EXPECT_TRUE(log.Lines().empty());
    std::vector<int> items;
    for (const auto& slot : pool.Slots()) items.push_back(slot.Item);
    EXPECT_EQ(items, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(pool.CountUsedItems(), 3);
}

TEST(ObjectPool, AFailingFactoryLeavesThePoolAsItWas) {
    bool fail = false;
    int made = 0;
    ObjectPool<int> pool(
        [&]() {
            if (fail)
                throw std::runtime_error("no more");
            return made++;
        },
        1);
    pool.GetItem();
    fail = true;
    // The only item is out, so this get must grow the pool and runs into the factory's exception,
    // which passes through to the caller. No slot may be added before the factory has delivered.
    EXPECT_THROW(pool.GetItem(), std::runtime_error);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.CountUsedItems(), 1);
}

}  // namespace
