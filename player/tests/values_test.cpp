// The game's values: Number to text, String joins, the untyped slot,
// Math.random with a seed, arrays and sortOn.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "player/flash.h"

namespace player {
namespace {

// Checks the script value layer against the script language's results: how Numbers turn into text,
// String and Value joins with null and undefined, conversions of the untyped Value, seeded
// RandomGenerator sequences, the scope that makes one generator the source of Math::random, and
// Array storage with a stable sortOn.
TEST(Values, NumbersAreWrittenAsTheLanguageWritesThem) {
  const std::pair<Number, const char*> cases[] = {{0, "0"},
                                                  {-0.0, "0"},
                                                  {12, "12"},
                                                  {-3, "-3"},
                                                  {0.5, "0.5"},
                                                  {1e20, "100000000000000000000"},
                                                  {NaN, "NaN"},
                                                  {INFINITY, "Infinity"},
                                                  {-INFINITY, "-Infinity"},
                                                  {0.1 + 0.2, "0.30000000000000004"}};
  for (const auto& [n, text] : cases) {
    EXPECT_EQ(toString(n), text) << n;
  }
}

TEST(Values, StringJoinsAndNull) {
  EXPECT_EQ((String("llave") + 3).toString(), "llave3");
  EXPECT_TRUE(String().isNull());
  // A null String joins as the text "null".
  EXPECT_EQ((String() + 1).toString(), "null1");
  EXPECT_EQ((Value("llave") + Value(5)).toString(), "llave5");
  EXPECT_EQ((Value(2) + Value(3)).toNumber(), 5);
  // Undefined plus a number gives NaN, not a join.
  EXPECT_TRUE(std::isnan((Value() + Value(1)).toNumber()));
}

TEST(Values, UntypedConversions) {
  EXPECT_TRUE(Value().isUndefined());
  EXPECT_TRUE(std::isnan(Value().toNumber()));
  EXPECT_EQ(Value(Null{}).toNumber(), 0);
  // Surrounding spaces are ignored; any other leftover character makes the result NaN.
  EXPECT_EQ(Value(" 42 ").toNumber(), 42);
  EXPECT_TRUE(std::isnan(Value("4x").toNumber()));
  EXPECT_EQ(Value(String()).toString(), "null");
  EXPECT_EQ(Value(7), Value(7.0));
  // Numbers compare by value across int and double, but a number never equals its text.
  EXPECT_FALSE(Value(7) == Value("7"));
  EXPECT_THROW(static_cast<void>(Value(1).get("x")), ScriptError);
  EXPECT_THROW(Value().call("x"), NullReferenceError);
}

TEST(MathRandom, SameSeedSameNumbersAllInTheUnitInterval) {
  RandomGenerator a(7), b(7), c(8);
  for (int i = 0; i < 1000; ++i) {
    const Number n = a.next();
    ASSERT_EQ(n, b.next()) << i;
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 1);
  }
  EXPECT_NE(RandomGenerator(7).next(), c.next());
}

TEST(MathRandom, DrawsFromTheGeneratorInUseAndOnlyThere) {
  EXPECT_THROW(Math::random(), std::logic_error) << "no player at work";
  RandomGenerator outer(1), inner(2);
  const Number fromOuter = RandomGenerator(1).next();
  const Number fromInner = RandomGenerator(2).next();
  {
    // Each Use makes its generator current for its scope and restores the previous one on exit.
    // With none in force, Math::random throws.
    const RandomGenerator::Use useOuter(outer);
    {
      const RandomGenerator::Use useInner(inner);
      EXPECT_EQ(Math::random(), fromInner);
    }
    EXPECT_EQ(Math::random(), fromOuter) << "the generator before comes back";
  }
  EXPECT_THROW(Math::random(), std::logic_error);
}

struct Entry {
  Number id = 0;
  Number key = 0;
};

TEST(Arrays, StoreAtTheEndAppendsAndSortOnKeepsEqualKeysInOrder) {
  Array<Entry> a;
  const Number keys[] = {3, 1, 3, 0, 1};
  for (std::size_t i = 0; i < 5; ++i) {
    a.set(i, Entry{static_cast<Number>(i), keys[i]});
  }
  EXPECT_EQ(a.length(), 5U);
  // Storing at an existing index replaces that entry, so the length stays 5.
  a.set(1, Entry{9, 2});
  EXPECT_EQ(a.length(), 5U);
  // The keys are now id 0:3, 9:2, 2:3, 3:0, 4:1. A stable numeric sort gives 3, 4, 9, 0, 2, with
  // ids 0 and 2 (both key 3) kept in their stored order.
  a.sortOn(&Entry::key, Array<Entry>::NUMERIC);
  std::vector<Number> ids;
  for (const auto& e : a) {
    ids.push_back(e.id);
  }
  EXPECT_EQ(ids, (std::vector<Number>{3, 4, 9, 0, 2}));
  // An index equal to the length throws.
  EXPECT_THROW((void)a[5], ScriptError);
}

}  // namespace
}  // namespace player
