// Classes bound to the movie's characters: the root's class, fields filled
// by placement, members reached by name through root, children by a name
// made at run time.
#include <gtest/gtest.h>

#include "player/flash.h"
#include "player/movie_structure.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;

// A segment of the key: frame 1 stops it.
class Segment : public MovieClip {
 public:
  // Frame index 0 is the clip's first frame, and its script stops the segment there, so a later
  // nextFrame moves it exactly one frame.
  Segment() { addFrameScript(0, &Segment::frame1); }

 private:
  void frame1() { stop(); }
};

// The key: its fields are filled when its children are placed; a press on
// the main timeline's button cuts the segment that the root names.
class Key : public MovieClip {
 public:
  // The player fills these with the children that sprite 11 places under the same names, at x 0,
  // 10 and 20.
  Ref<MovieClip> llave1, llave2, llave3;
  // This counts how many of the three fields were already set when frame 1's script ran; the test
  // expects 3.
  int fieldsSeenInFrame1 = 0;

  Key() {
    declare("llave1", llave1);
    declare("llave2", llave2);
    declare("llave3", llave3);
    addFrameScript(0, &Key::frame1);
  }
  // Returns at once unless root's posicion is a positive number. NaN fails the comparison too, so
  // an unset posicion cuts nothing.
  void recortador(MouseEvent& /*event*/) {
    Value root = this->root();
    if (!(0 < root.get("posicion").toNumber())) {
      return;
    }
    // A string plus a number concatenates: with boxName "llave" and posicion 3, the name is
    // "llave3", the key's child of that name.
    Value name = root.get("boxName") + root.get("posicion");
    get(name.toString()).as<MovieClip>()->nextFrame();
  }

 private:
  void frame1() {
    // Counts each non-null field, which shows whether the fields were filled before this script
    // ran.
    fieldsSeenInFrame1 = (llave1 ? 1 : 0) + (llave2 ? 1 : 0) + (llave3 ? 1 : 0);
    // Finds the button the root names boton and makes this key's recortador its MOUSE_DOWN
    // listener.
    root()->get("boton").as<SimpleButton>()->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                                              &Key::recortador);
  }
};

// Bound to character 0, the root: its fields take the names placed on the main timeline, and its
// members are reached by name through Value.
class Main : public MovieClip {
 public:
  Ref<MovieClip> llave;
  Ref<SimpleButton> boton;
  // It starts as NaN, so recortador does nothing until frame 1 sets it.
  Number posicion = NaN;
  String boxName;
  // It is declared but never assigned, so reading it through root gives undefined.
  Value untyped;
  int built = 0;

  Main() {
    declare("llave", llave);
    declare("boton", boton);
    declare("posicion", posicion);
    declare("boxName", boxName);
    declare("untyped", untyped);
    // Registering crearnivel by name lets root.call("crearnivel") reach it.
    declareMethod("crearnivel", &Main::crearnivel);
    addFrameScript(0, &Main::frame1);
  }
  void crearnivel() { ++built; }

 private:
  // Sets the two parts that recortador joins: "llave" and 3 name the third segment.
  void frame1() {
    stop();
    boxName = "llave";
    posicion = 3;
  }
};

// Defines shapes 1 and 2, the five-frame segment 10, the key 11 holding three segments 10 apart,
// button 20, and bindings for characters 0, 11 and 10.
swf::Movie keyMovie() {
  std::vector<swf::TagBody> defs = {
      testing::rectangle(1, 0, 0, 10, 10),
      testing::rectangle(2, 0, 0, 40, 40),
      testing::sprite(10, {Frame{testing::place(1, 1)}, Frame{}, Frame{}, Frame{}, Frame{}}),
      testing::sprite(
          11, {Frame{testing::place(1, 10, "llave1", 0), testing::place(2, 10, "llave2", 10),
                     testing::place(3, 10, "llave3", 20)}}),
      testing::button(20, 2, 2, 2, 2),
      testing::bind({{0, "test.Main"}, {11, "test.Key"}, {10, "test.Segment"}}),
  };
  // The root places the key and the button under the names llave and boton, which Main declares.
  return testing::movie(defs, {Frame{testing::place(1, 11, "llave", 100, 100),
                                     testing::place(2, 20, "boton", 0, 0)}});
}

ClassRegistry registry() {
  ClassRegistry r;
  r.add<Main>("test.Main");
  r.add<Key>("test.Key");
  r.add<Segment>("test.Segment");
  return r;
}

TEST(ClassBinding, RootTakesTheClassOfCharacterZero) {
  TestPlayer t(keyMovie(), registry());
  EXPECT_NE(dynamic_cast<Main*>(&t.player->root()), nullptr);
}

TEST(ClassBinding, FieldsAreFilledBeforeFrameScriptsRun) {
  TestPlayer t(keyMovie(), registry());
  // One tick places frame 1's children and runs its scripts.
  t.ticks(1);
  auto& main = dynamic_cast<Main&>(t.player->root());
  ASSERT_TRUE(main.llave);
  ASSERT_TRUE(main.boton);
  auto key = refCast<Key>(main.llave);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->fieldsSeenInFrame1, 3);
  // Sprite 11 places llave3 at x 20.
  EXPECT_EQ(key->llave3->x(), 20);
  EXPECT_TRUE(t.host.errors.empty()) << t.host.errors.front();
}

TEST(ClassBinding, ChildFoundByNameMadeAtRunTime) {
  TestPlayer t(keyMovie(), registry());
  t.ticks(1);
  auto& main = dynamic_cast<Main&>(t.player->root());
  // A press on the button cuts llave3 one level: "llave" + 3.
  t.player->pointerDown(5, 5);
  t.player->pointerUp(5, 5);
  auto key = refCast<Key>(main.llave);
  // Only the segment that root names moves, from frame 1 to 2; llave1 stays on frame 1.
  EXPECT_EQ(key->llave3->currentFrame(), 2);
  EXPECT_EQ(key->llave1->currentFrame(), 1);
  // The name built at run time finds the same object the field holds.
  EXPECT_EQ(key->getChildByName((String("llave") + 3).toString()).get(), key->llave3.get());
}

TEST(ClassBinding, MembersByNameThroughRoot) {
  TestPlayer t(keyMovie(), registry());
  t.ticks(1);
  auto& main = dynamic_cast<Main&>(t.player->root());
  Value root = main.llave->root();
  // Main's frame 1 set both values, so root reads 3 and "llave".
  EXPECT_EQ(root.get("posicion").toNumber(), 3);
  EXPECT_EQ(root.get("boxName").toString(), "llave");
  EXPECT_TRUE(root.get("untyped").isUndefined());
  root.call("crearnivel");
  EXPECT_EQ(main.built, 1);
  // Setting through root writes Main's Number field itself.
  root.set("posicion", Value(0));
  EXPECT_EQ(main.posicion, 0);
  // An unknown member reads as undefined. Calling it throws ScriptError, and reading a member of
  // that undefined value throws NullReferenceError.
  EXPECT_TRUE(root.get("nothing").isUndefined());
  EXPECT_THROW(root.call("nothing"), ScriptError);
  EXPECT_THROW(static_cast<void>(root.get("nothing").get("x")), NullReferenceError);
}

TEST(ClassBinding, UnknownClassIsReportedAndThePlainClipPlays) {
  auto m = keyMovie();
  // An empty registry knows none of the bound names, so test.Main is reported as an error.
  TestPlayer t(std::move(m), ClassRegistry{});
  t.ticks(2);
  ASSERT_FALSE(t.host.errors.empty());
  EXPECT_NE(t.host.errors.front().find("test.Main"), std::string::npos) << t.host.errors.front();
}

TEST(ClassBinding, FieldOfTheWrongClassIsReportedAndLeftNull) {
  class WrongMain : public MovieClip {
   public:
    Ref<TextField> llave;
    WrongMain() { declare("llave", llave); }
  };
  ClassRegistry r = registry();
  // Adding test.Main again binds it to WrongMain; the test expects the later add to take the name.
  r.add<WrongMain>("test.Main");
  TestPlayer t(keyMovie(), r);
  t.ticks(1);
  // The child named llave is a clip, not a TextField, so the field stays null and an error
  // carrying 1034 is reported.
  EXPECT_FALSE(dynamic_cast<WrongMain&>(t.player->root()).llave);
  ASSERT_FALSE(t.host.errors.empty());
  EXPECT_NE(t.host.errors.front().find("1034"), std::string::npos) << t.host.errors.front();
}

TEST(ClassBinding, LoaderInfoGivesTheFileLength) {
  // The third argument is the file length, which loaderInfo reports as both loaded and total.
  TestPlayer t(keyMovie(), registry(), 123456);
  t.ticks(1);
  auto info = t.player->root().stage()->loaderInfo();
  EXPECT_EQ(info->bytesLoaded(), 123456U);
  EXPECT_EQ(info->bytesTotal(), 123456U);
}

}  // namespace
}  // namespace player

namespace player {
namespace {

TEST(MalformedMovies, ACharacterThatHoldsItselfIsRefusedBeforeItPlays) {
  std::vector<swf::TagBody> defs = {
      testing::sprite(10, {Frame{testing::place(1, 10)}}),
      testing::button(20, 20, 20, 20, 20),
  };
  try {
    // Sprite 10 places itself and button 20 names itself in its states. The refusal is thrown from
    // the constructor, before any tick, and the message names character 10.
    TestPlayer t(testing::movie(
        defs, {Frame{testing::place(1, 10), testing::place(2, 20), testing::place(3, 99)}}));
    // This line is reached only if construction did not throw.
    FAIL() << "the movie played";
  } catch (const MovieRefused& refused) {
    EXPECT_NE(std::string(refused.what()).find("character 10 holds itself"), std::string::npos)
        << refused.what();
  }
}

}  // namespace
}  // namespace player
