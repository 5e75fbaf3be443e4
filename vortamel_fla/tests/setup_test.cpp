// The game screen's set-up, the order of the five locks and the lock builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

using player::Ref;

// The expected position of a child of the timeline that is looked up by name.
struct Spot {
  const char* name;
  double x, y;
};

TEST(SetUp, GameStateAndScreenAfterJugar) {
  Game game(7);
  game.start();
  MainTimeline& m = game.timeline();

  EXPECT_EQ(m.abiertos, 0);
  EXPECT_EQ(m.intentos, 0);
  EXPECT_EQ(m.usadas, 1);
  EXPECT_EQ(m.filas, 5);
  EXPECT_EQ(m.posicion, 0);
  EXPECT_EQ(m.controlapertura, 0);
  EXPECT_EQ(m.boxName.toString(), "llave");
  EXPECT_EQ(m.abiertostext.toString(), "0");
  EXPECT_EQ(m.intentostext.toString(), "0");
  EXPECT_EQ(m.usadastext.toString(), "1");
  // ASSERT stops the test here, so the next line never dereferences an empty matriz.
  ASSERT_TRUE(m.matriz);
  // Five entries, the same as filas.
  EXPECT_EQ(m.matriz->length(), 5u);

  EXPECT_EQ(m.caja_abiertos->text(), "0");
  EXPECT_EQ(m.caja_usadas->text(), "1");
  EXPECT_EQ(m.caja_intentos->text(), "0");

  // Where everything stands when the game screen opens.
  const Spot spots[] = {{"llave", 226, 217},           {"boton_limar", 200, 457},
                        {"boton_abrir", 120, 457},     {"boton_otra", 40, 457},
                        {"boton_reiniciar", 280, 457}, {"boton_recortar", 150.05, 576.5},
                        {"boton_der", 201.35, 545.45}, {"boton_izq", 106, 545.45},
                        {"letrero", 506, 431.25},      {"cortadora", 114.45, 405.5},
                        {"tapa", 50.75, 190}};
  for (const Spot& s : spots) {
    // Looks up each child by name and casts it. The ASSERT on the next line ends the test if a
    // name is missing or is not a DisplayObject.
    const auto object = m.get(s.name).as<player::DisplayObject>();
    ASSERT_TRUE(object) << s.name;
    // The tolerance is 1e-9 because values such as 150.05 and 545.45 have no exact binary form.
    EXPECT_NEAR(object->x(), s.x, 1e-9) << s.name;
    EXPECT_NEAR(object->y(), s.y, 1e-9) << s.name;
  }

  EXPECT_EQ(game.keyLevels(), (Levels{1, 1, 1, 1, 1})) << describe(game.keyLevels());
  EXPECT_EQ(game.bowFrame(), 1);
  EXPECT_EQ(m.cortadora->currentFrame(), 1);
  EXPECT_FALSE(m.cortadora->isPlaying()) << "the cutter rests from the start";
  EXPECT_EQ(m.letrero->currentFrame(), 1);
  EXPECT_EQ(m.tapa->currentFrame(), 2) << "the lid's first pass starts with the game";
  EXPECT_TRUE(m.tapa->isPlaying());

  // The first lock is entry 0 of the order.
  ASSERT_TRUE(m.shuffleArr);
  // The first lock shown is built from entry 0 of the order that start() drew.
  EXPECT_EQ(game.code(), levelCode(static_cast<int>((*m.shuffleArr)[0].id)))
      << describe(game.code());
  EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
}

// The order is drawn without the movie: mezclador needs only filas and the
// array (and a generator in use).
std::shared_ptr<MainTimeline> drawOrderWithGeneratorInUse() {
  // Builds a bare timeline with filas set to 5 and an empty array. mezclador fills the array,
  // drawing from whatever generator the caller has put in use.
  auto m = std::make_shared<MainTimeline>();
  m->filas = 5;
  m->shuffleArr = player::makeRef<player::Array<LevelEntry>>();
  m->mezclador();
  return m;
}

std::shared_ptr<MainTimeline> drawOrder(std::uint64_t seed) {
  player::RandomGenerator random(seed);
  // Use puts the seeded generator in use for as long as it is in scope. The returned timeline
  // outlives it, but by then the order is already drawn.
  const player::RandomGenerator::Use use(random);
  return drawOrderWithGeneratorInUse();
}

// For 30000 seeds, every order must be a permutation of 0..4 whose keys lie in 0..4 and never
// decrease, with equal keys kept in level order. All 120 = 5! orders must appear, and each level
// must appear at each place.
TEST(LevelOrder, EveryOrderHoldsEachLevelOnceSortedByKey) {
  std::set<std::vector<std::uint32_t>> orders;
  std::array<std::array<int, 5>, 5> levelAtPlace{};
  for (std::uint64_t seed = 1; seed <= 30000; ++seed) {
    const auto m = drawOrder(seed);
    const player::Array<LevelEntry>& order = *m->shuffleArr;
    ASSERT_EQ(order.length(), 5u) << "seed " << seed;
    std::vector<std::uint32_t> ids;
    for (std::size_t i = 0; i < 5; ++i) {
      ids.push_back(order[i].id);
      ASSERT_GE(order[i].key, 0);
      ASSERT_LE(order[i].key, 4);
      levelAtPlace[i][order[i].id]++;
      if (i > 0) {
        ASSERT_LE(order[i - 1].key, order[i].key) << "seed " << seed << " at " << i;
        if (order[i - 1].key == order[i].key) {
          ASSERT_LT(order[i - 1].id, order[i].id)
              << "equal keys keep the level order, seed " << seed;
        }
      }
    }
    std::vector<std::uint32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<std::uint32_t>{0, 1, 2, 3, 4})) << "seed " << seed;
    orders.insert(ids);
  }
  // 120 is 5!, the number of orders of five locks.
  EXPECT_EQ(orders.size(), 120u) << "every order of the five locks can come";
  for (int place = 0; place < 5; ++place) {
    for (int level = 0; level < 5; ++level) {
      EXPECT_GT(levelAtPlace[place][level], 0) << "level " << level << " never at " << place;
    }
  }
}

TEST(LevelOrder, ADrawOverwritesTheFiveEntriesInPlace) {
  // A second draw, with seed 12, runs on the same array. It must still hold five distinct ids, not
  // ten.
  auto m = drawOrder(11);
  player::RandomGenerator random(12);
  const player::RandomGenerator::Use use(random);
  m->mezclador();
  EXPECT_EQ(m->shuffleArr->length(), 5u);
  std::set<std::uint32_t> ids;
  for (const LevelEntry& e : *m->shuffleArr) {
    ids.insert(e.id);
  }
  EXPECT_EQ(ids.size(), 5u);
}

// Two draws with seed 99 must give equal orders.
TEST(LevelOrder, SameSeedSameOrder) {
  std::vector<std::uint32_t> a, b;
  for (const LevelEntry& e : *drawOrder(99)->shuffleArr) {
    a.push_back(e.id);
  }
  for (const LevelEntry& e : *drawOrder(99)->shuffleArr) {
    b.push_back(e.id);
  }
  EXPECT_EQ(a, b);
}

using Order = std::array<std::uint32_t, 5>;
using OrderCounts = std::map<Order, std::uint64_t>;

// How many of the 5^5 equally likely key tuples give each order: the levels
// sorted by key, equal keys in level order.
OrderCounts exactOrderWeights() {
  // Each number 0..3124 is read as five base-5 digits, taken as the keys of levels 0..4. For
  // example, 7 gives keys {2, 1, 0, 0, 0}, which the stable sort turns into the order {2, 3, 4, 1,
  // 0}.
  OrderCounts weights;
  for (int tuple = 0; tuple < 3125; ++tuple) {
    std::array<int, 5> keys{};
    for (int i = 0, rest = tuple; i < 5; ++i, rest /= 5) {
      keys[static_cast<std::size_t>(i)] = rest % 5;
    }
    Order order{0, 1, 2, 3, 4};
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    // The weights sum to 3125. The order {0, 1, 2, 3, 4} gets 126, one for each non-decreasing key
    // tuple, while {4, 3, 2, 1, 0} gets only 1, from the keys {4, 3, 2, 1, 0}.
    ++weights[order];
  }
  return weights;
}

// Pearson's statistic of `counts` against the exact distribution; an order
// the draw can never give makes it infinite.
double chiSquare(const OrderCounts& counts, std::uint64_t draws) {
  // Computed once and then reused by every call.
  static const OrderCounts weights = exactOrderWeights();
  double sum = 0;
  for (const auto& [order, weight] : weights) {
    // For example, with 100000 draws the order {0, 1, 2, 3, 4} expects 100000 × 126 / 3125 = 4032,
    // and {4, 3, 2, 1, 0} expects 32.
    const double expected = static_cast<double>(draws) * static_cast<double>(weight) / 3125.0;
    const auto found = counts.find(order);
    const double seen = found == counts.end() ? 0.0 : static_cast<double>(found->second);
    // Every permutation has a weight of at least 1, because strictly increasing keys give it. So
    // expected is never zero.
    sum += (seen - expected) * (seen - expected) / expected;
  }
  // Every permutation is in the weights, so only a result that is not a permutation can make the
  // statistic infinite.
  for (const auto& entry : counts) {
    if (weights.count(entry.first) == 0) {
      return std::numeric_limits<double>::infinity();
    }
  }
  return sum;
}

// 120 orders, 119 degrees of freedom: mean 119, spread about 15. A correct
// draw goes above this about once in a million seed ranges.
constexpr double kChiSquareLimit = 207;
constexpr std::uint64_t kDraws = 100000;

template <class Draw>
OrderCounts countOrders(Draw draw) {
  OrderCounts counts;
  // Seeds 1..kDraws, each with a fresh generator. The game and each wrong draw are therefore
  // compared on the same streams of numbers.
  for (std::uint64_t seed = 1; seed <= kDraws; ++seed) {
    player::RandomGenerator random(seed);
    const player::RandomGenerator::Use use(random);
    ++counts[draw()];
  }
  return counts;
}

Order gameOrder() {
  const auto m = drawOrderWithGeneratorInUse();
  Order order{};
  for (std::uint32_t i = 0; i < 5; ++i) {
    order[i] = (*m->shuffleArr)[i].id;
  }
  return order;
}

TEST(LevelOrder, OrdersComeAsOftenAsTheKeySortGivesThem) {
  const double statistic = chiSquare(countOrders(gameOrder), kDraws);
  EXPECT_LT(statistic, kChiSquareLimit);
  // The statistic is recorded in the test output even when the test passes.
  RecordProperty("chi_square", std::to_string(statistic));
}

// Draws that give every order but not as often: the test must tell them from
// the game's.
struct WrongDraw {
  const char* name;
  Order (*draw)();
};

// Still gives every order, but breaks ties the other way. For example, keys {0, 0, 0, 0, 0} give
// {4, 3, 2, 1, 0} instead of {0, 1, 2, 3, 4}.
Order keysWithTiesReversed() {
  std::array<std::int32_t, 5> keys{};
  for (auto& key : keys) {
    key = static_cast<std::int32_t>(player::Math::random() * 5);
  }
  Order order{0, 1, 2, 3, 4};
  std::sort(order.begin(), order.end(), [&keys](std::uint32_t a, std::uint32_t b) {
    return keys[a] != keys[b] ? keys[a] < keys[b] : a > b;
  });
  return order;
}

// A shuffle that gives each order 1/120 of the time. The key sort instead gives {0, 1, 2, 3, 4}
// about 126/3125, or 4%, and {4, 3, 2, 1, 0} 1/3125.
Order uniformShuffle() {
  Order order{0, 1, 2, 3, 4};
  for (std::uint32_t i = 4; i > 0; --i) {
    const auto j = static_cast<std::uint32_t>(player::Math::random() * (i + 1));
    std::swap(order[i], order[j]);
  }
  return order;
}

// Keys drawn from ten values make ties rarer, which moves weight away from the orders that ties
// favour.
Order keysFromTenValues() {
  std::array<std::int32_t, 5> keys{};
  for (auto& key : keys) {
    key = static_cast<std::int32_t>(player::Math::random() * 10);
  }
  Order order{0, 1, 2, 3, 4};
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
  return order;
}

TEST(LevelOrder, OtherDrawsFailTheSameTest) {
  const WrongDraw wrong[] = {{"a uniform shuffle", uniformShuffle},
                             {"equal keys in reverse level order", keysWithTiesReversed},
                             {"keys from ten values", keysFromTenValues}};
  for (const WrongDraw& w : wrong) {
    const double statistic = chiSquare(countOrders(w.draw), kDraws);
    // Each wrong draw must exceed four times the limit, 828, so it is told apart from the game's
    // draw by a wide margin.
    EXPECT_GT(statistic, kChiSquareLimit * 4) << w.name;
    RecordProperty(w.name, std::to_string(statistic));
  }
}

std::vector<std::uint32_t> orderOf(MainTimeline& m) {
  std::vector<std::uint32_t> ids;
  for (const LevelEntry& e : *m.shuffleArr) {
    ids.push_back(e.id);
  }
  return ids;
}

// Each player draws from its own generator: a second game made or played in
// between changes nothing in the first one's order.
TEST(LevelOrder, TwoGamesKeepTheirOwnNumbers) {
  // Seeds 3 and 4 give different orders when each game runs alone; the ASSERT below holds this.
  const std::uint64_t seeds[] = {3, 4};
  std::vector<std::uint32_t> alone[2];
  for (int i = 0; i < 2; ++i) {
    Game game(seeds[i]);
    game.start();
    alone[i] = orderOf(game.timeline());
  }
  ASSERT_NE(alone[0], alone[1]) << "seeds that give different orders";

  Game first(seeds[0]);
  Game second(seeds[1]);
  // The first game waits on the title screen while the second draws its order. If both drew from a
  // shared generator, the first game's order would change.
  first.toTitle();
  second.start();
  first.start();
  EXPECT_EQ(orderOf(first.timeline()), alone[0]);
  EXPECT_EQ(orderOf(second.timeline()), alone[1]);
}

struct LockCase {
  int level;
  // The y positions expected for cierre1 to cierre5.
  Levels tipY;  // cierre1 to cierre5
};

class Lock : public ::testing::TestWithParam<LockCase> {};

TEST_P(Lock, BuilderSetsTheCodeAndThePinsAndPlaysTheLid) {
  const LockCase& c = GetParam();
  Game game;
  game.start();
  // The lid is mid-pass, so a frame of 2 afterwards shows that showLevel started a new pass.
  game.tick(30);  // the lid is well into its first pass
  game.showLevel(c.level);
  MainTimeline& m = game.timeline();
  EXPECT_EQ(game.code(), levelCode(c.level)) << describe(game.code());
  const Ref<player::MovieClip> pins[] = {m.cierre1, m.cierre2, m.cierre3, m.cierre4, m.cierre5};
  // The pins' x positions are the same for every level; only their y positions encode the level.
  const double pinX[] = {39, 53, 66, 79, 93};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(pins[n]->x(), pinX[n]) << "cierre" << n + 1;
    EXPECT_EQ(pins[n]->y(), c.tipY[n]) << "cierre" << n + 1;
  }
  EXPECT_EQ(m.tapa->currentFrame(), 2) << "a new lock starts a pass of the lid";
  EXPECT_TRUE(m.tapa->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(SetUp, Lock,
                         ::testing::Values(LockCase{0, {160, 160, 160, 160, 160}},
                                           LockCase{1, {135, 135, 135, 135, 135}},
                                           LockCase{2, {135, 145, 151, 156, 160}},
                                           LockCase{3, {160, 156, 151, 145, 135}},
                                           LockCase{4, {160, 135, 156, 145, 151}}),
                         [](const ::testing::TestParamInfo<LockCase>& tp) {
                           return "Level" + std::to_string(tp.param.level);
                         });

// abiertos 5 points one place past the last entry of a five-entry order. crearnivel must throw
// ScriptError and leave the shown code as it was.
TEST(SetUp, LockBuiltForAPlaceOutsideTheOrderIsAnErrorThatChangesNothing) {
  Game game;
  game.start();
  MainTimeline& m = game.timeline();
  const Levels before = game.code();
  m.abiertos = 5;
  EXPECT_THROW(m.crearnivel(), player::ScriptError);
  EXPECT_EQ(game.code(), before);
}

}  // namespace
}  // namespace vortamel_fla::testing
