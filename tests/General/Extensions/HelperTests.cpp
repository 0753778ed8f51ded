/*
 * Pins the small helpers for lists, numbers, strings, geometry, random choice and curved moves,
 * mostly at their borders. Where randomness is involved, a second generator with the same seed
 * predicts the draws, so an extra or missing draw breaks later comparisons. The sort tests fix the
 * order of equal items as well as the sorted result.
 */
#include "Engine/Core/Transform.h"
#include "General/Extensions/ArrayExtensions.h"
#include "General/Extensions/HashSetExtension.h"
#include "General/Extensions/IntExtensions.h"
#include "General/Extensions/KinetraBezierExtension.h"
#include "General/Extensions/ListExtensions.h"
#include "General/Extensions/StringExtensions.h"
#include "General/Extensions/Vector2Extensions.h"
#include "Support/EngineTest.h"

#include <climits>
#include <numeric>

namespace Vesperlock::Tests {
namespace {

using Helpers = EngineTest;
using Engine::Random;

TEST(ArrayHelpers, FindThresholdsAndValues) {
    const std::vector thresholds{10, 20, 30};
    // The index is the number of thresholds reached, capped at the last index: 29 has reached two,
    // while 30 has reached three and still gives 2.
    for (const auto [value, index] : {std::pair{5, 0}, {10, 1}, {29, 2}, {30, 2}, {100, 2}}) {
        EXPECT_EQ(ArrayExtensions::IndexInRange(thresholds, value), index) << value;
    }
    EXPECT_EQ(ArrayExtensions::IndexInRange({}, 1), -1);
    EXPECT_TRUE(ArrayExtensions::Contains(thresholds, 1, 2, 30));
    EXPECT_FALSE(ArrayExtensions::Contains(thresholds, 1, 2));
}

TEST(IntHelpers, RepeatTheLastSegmentAndSurviveExtremes) {
    // Values below 10 stay as they are. From 10 up the results follow value % 10 % 3 + 7, so 19
    // gives 7 and 20 begins again at 7.
    for (const auto [value, index] :
         {std::pair{9, 9}, {10, 7}, {12, 9}, {13, 7}, {19, 7}, {20, 7}, {21, 8}, {-9, -9}}) {
        EXPECT_EQ(IntExtensions::RepeatSegment(value, 10, 3), index) << value;
    }
    EXPECT_EQ(IntExtensions::RepeatSegment(25, 0, 3), 25);
    EXPECT_EQ(IntExtensions::RepeatSegment(10, 10, 0), 10);
    // In C++ the remainder of INT_MIN by -1 overflows, so this input needs care before any
    // division.
    EXPECT_EQ(IntExtensions::RepeatSegment(INT_MIN, -1, -1), 0);
    // The distance between these bounds does not fit in an int.
    EXPECT_FLOAT_EQ(IntExtensions::Normalize(0, INT_MIN, INT_MAX), 0.5f);
}

TEST(StringHelpers, MakeEventNames) {
    EXPECT_EQ(StringExtensions::ToAnalyticsFormat("Links.Level-1 Easy#2:"), "links_level_1_easy#2:");
}

TEST(GeometryHelpers, FindTheHexagonUnderAPoint) {
    // The middle of a 2 by 2 cell belongs to that cell, but points near its corners fall to
    // neighbours: {0.1, 0.1} goes to {-1, -1} and {1.6, 0.2} to {1, -1}.
    const std::pair<Vector2, Vector2Int> cases[] = {
        {{1, 1}, {0, 0}},      {{0.1, 0.1}, {-1, -1}}, {{0.3, 1.9}, {-1, 0}}, {{1.6, 0.2}, {1, -1}},
        {{1.7, 1.95}, {1, 0}}, {{3.2, 0.3}, {1, -1}},  {{1.6, 0.9}, {0, 0}},  {{1.6, 1.1}, {0, 0}}};
    for (const auto& [point, cell] : cases) {
        EXPECT_EQ(Vector2Extensions::ToHexPosition(point, {2, 2}), cell) << point.x << ", " << point.y;
    }
}

TEST(GeometryHelpers, CountATrianglesEdgeByItsWinding) {
    const std::array<Vector2, 3> counterClockwise{{{0, 0}, {1, 0}, {0, 1}}};
    const std::array<Vector2, 3> clockwise{{{0, 0}, {0, 1}, {1, 0}}};
    for (const auto& corners : {counterClockwise, clockwise}) {
        EXPECT_TRUE(Vector2Extensions::IsPointInTriangle(corners, {0.2, 0.2}));
        EXPECT_FALSE(Vector2Extensions::IsPointInTriangle(corners, {1, 1}));
        // The point lies on an edge, where the order of the corners decides: counter-clockwise
        // counts it as inside, clockwise does not.
        EXPECT_EQ(Vector2Extensions::IsPointInTriangle(corners, {0.5, 0}), corners == counterClockwise);
    }
}

TEST_F(Helpers, ARandomValueTakesOneDrawAndAnEmptySetNone) {
    HashSet<int> set;
    Random expected(7);
    Random::Shared().Seed(7);
    EXPECT_THROW(HashSetExtension::GetRandomValue(set), Engine::Error);
    for (int size = 1; size <= 8; ++size) {
        set.Add(size);
        // The set holds 1 to size in the order added, so index i must give the value i + 1.
        EXPECT_EQ(HashSetExtension::GetRandomValue(set), 1 + expected.Range(0, size));
    }
    EXPECT_EQ(HashSetExtension::Find(set, [](int value) { return value > 3; }), 4);
    // With no match the result is 0, which looks the same as a stored 0.
    EXPECT_EQ(HashSetExtension::Find(set, [](int value) { return value > 8; }), 0);
}

TEST_F(Helpers, ABezierMoveStartsWhereTheTargetWasAtTheCall) {
    Engine::Transform& target = NewObject().Transform();
    KinetraBezierExtension::MoveBezier(target, {2, 0, 0}, {1, 2, 0}, 1).SetEase(Ease::Linear);
    target.SetPosition({9, 9, 9});
    Step(30);
    // Halfway along, the curve from the origin is at 0.5 * (1, 2, 0) + 0.25 * (2, 0, 0) = (1, 1,
    // 0). A start read after the jump to (9, 9, 9) would add 2.25 to each axis.
    EXPECT_LT(glm::distance(target.Position(), Vector3(1, 1, 0)), 0.001f);
    Step(31);
    EXPECT_EQ(target.Position(), Vector3(2, 0, 0));
}

std::string SortedByDigit(std::vector<std::string> entries) {
    // Only the digit is compared, so the letters show where equal entries ended up.
    ListExtensions::Sort(entries, [](const auto& a, const auto& b) { return a[0] < b[0]; });
    return std::accumulate(entries.begin(), entries.end(), std::string());
}

TEST(ListSort, LeavesTiesInAFixedOrder) {
    EXPECT_EQ(SortedByDigit({"1a", "1b"}), "1a1b");
    // The sort is not stable: with three entries the two ties change places. The order is fixed
    // all the same, and another algorithm would alter it.
    EXPECT_EQ(SortedByDigit({"1a", "1b", "0c"}), "0c1b1a");
    EXPECT_EQ(SortedByDigit({"1a", "1b", "0c", "0d"}), "0c0d1a1b");

    std::vector<int> ties(17);
    std::iota(ties.begin(), ties.end(), 0);
    ListExtensions::Sort(ties, [](int, int) { return false; });
    EXPECT_THAT(ties, testing::ElementsAre(0, 14, 13, 12, 11, 10, 9, 15, 8, 6, 5, 4, 3, 2, 1, 7, 16));
}

// The comparison makes the values up as it is asked, so that every pivot is a bad one and the heap sort takes over.
TEST(ListSort, StaysFastAndRightOnTheWorstInput) {
    constexpr int Size = 1000;
    std::vector<int> values(Size, Size);
    std::vector<int> order(Size);
    std::iota(order.begin(), order.end(), 0);
    int settled = 0;
    int pivot = 0;
    int comparisons = 0;
    ListExtensions::Sort(order, [&](int a, int b) {
        ++comparisons;
        // Size marks a value not yet chosen. When two such items meet, one gets the lowest value
        // still free, so it lies above all the settled ones and below all the open ones, and
        // answers already given stay true.
        if (values[a] == Size && values[b] == Size) {
            values[a == pivot ? a : b] = settled++;
        }
        pivot = values[a] == Size ? a : values[b] == Size ? b : pivot;
        return values[a] < values[b];
    });
    EXPECT_TRUE(std::ranges::is_sorted(order, {}, [&](int index) { return values[index]; }));
    // About 10,000 comparisons would be n log n, and a quadratic sort would need up to 499,500, so
    // 50,000 tells them apart.
    EXPECT_LT(comparisons, 50 * Size);
}

} // namespace
} // namespace Vesperlock::Tests
