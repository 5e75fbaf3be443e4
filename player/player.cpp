/*
 * Assembles a player from a parsed movie and drives it. Impl owns the movie and, built after it,
 * the context, text cache, outlines and pointer input that refer to it. Construction, each tick
 * and each pointer call first make this player's generator the one Math.random draws from. A tick
 * numbers itself, then runs the phases in kTickOrder. The draw list and the pointer queries read
 * whatever state the last call left.
 */
#include "player/player.h"

#include "player/character_factory.h"
#include "player/context.h"
#include "player/draw_list_builder.h"
#include "player/limits.h"
#include "player/math_random.h"
#include "player/movie_structure.h"
#include "player/outlines.h"
#include "player/pointer_input.h"
#include "player/tick_phases.h"
#include "player/timeline_engine.h"

namespace player {

struct Player::Impl {
  // Members are built in declaration order: movie before ctx, which points into it, and texts and
  // outlines before pointer, which is given both.
  Impl(swf::Movie m, std::uint32_t fileLength, const ClassRegistry& classes, Host& host,
       std::optional<std::uint64_t> randomSeed)
      : random(randomSeed),
        movie(std::move(m)),
        ctx(movie, fileLength, classes, host),
        texts(
            ctx.library(),
            [this](std::uint16_t text, std::uint16_t font) {
              // The key names the text, so each text missing a font is reported once.
              ctx.reportOnce("font of " + std::to_string(text),
                             "text " + std::to_string(text) + " asks for font " +
                                 std::to_string(font) +
                                 ", which the movie does not hold: what it writes in that "
                                 "font is left out.");
            },
            [this](std::uint16_t text) {
              // This key is shared by all texts, so only the first text past the limit is
              // reported.
              ctx.reportOnce("laid-out text",
                             "text " + std::to_string(text) +
                                 " is longer than one text may lay out (" +
                                 std::to_string(limits::kLaidOutText) +
                                 " bytes of a field, glyphs of a static text): what lies past "
                                 "that is left out, in it and in every text past the limit.");
            }),
        pointer(ctx, texts, outlines) {
    // The check runs after every member is built. A refused movie throws out of the Impl
    // constructor, so no Player exists and no main timeline is instantiated.
    checkMovieStructure(movie);
  }

  void runPhase(TickPhase phase);

  RandomGenerator random;
  swf::Movie movie;  // the library points into it
  PlayerContext ctx;
  TextCache texts;
  Outlines outlines;  // shared by the drawing and the hit tests
  PointerInput pointer;
  std::shared_ptr<MovieClip> root;
  std::uint64_t ticks = 0;
};

void Player::Impl::runPhase(TickPhase phase) {
  switch (phase) {
    case TickPhase::AdvancePlayheads:
      // ticks is 1 only on the first tick, so frame 1 is entered once, right before the first
      // advance; construction only made the root.
      if (ticks == 1) {
        timeline::enterFirstFrame(ctx, *root);
      }
      timeline::advance(ctx, *root);
      break;
    case TickPhase::EnterFrameEvents:
      // Each listener gets its own event, routed with itself as both target and current target.
      for (const auto& d : ctx.enterFrameListeners()) {
        Event event(Event::ENTER_FRAME);
        event.setRouting(d.get(), d.get(), EventPhase::AtTarget);
        d->notifyListeners(event, false);
      }
      break;
    case TickPhase::FrameScripts:
      // Pending scripts are run over the whole stage, which holds root at depth 0.
      timeline::runPendingScripts(ctx, *ctx.stage());
      break;
    case TickPhase::PointerRefresh:
      pointer.refresh();
      break;
  }
}

Player::Player(swf::Movie movie, std::uint32_t fileLength, const ClassRegistry& classes, Host& host,
               std::optional<std::uint64_t> randomSeed)
    : impl_(std::make_unique<Impl>(std::move(movie), fileLength, classes, host, randomSeed)) {
  // The main timeline's constructor may call Math.random, so the generator is in use from here on.
  const RandomGenerator::Use random(impl_->random);
  // The main timeline's object exists, its constructor run, before frame 1.
  impl_->root = timeline::instantiateMain(impl_->ctx);
  impl_->root->setName("root1");
  impl_->ctx.stage()->placeChild(impl_->root, 0);
  const int version = impl_->movie.header.version;
  if (version < limits::kFirstVersion || version > limits::kLastVersion) {
    impl_->ctx.reportOnce(
        "version",
        "the movie says it is of SWF version " + std::to_string(version) +
            ", which this player does not know (" + std::to_string(limits::kFirstVersion) + " to " +
            std::to_string(limits::kLastVersion) + "); it is played as the versions it knows.");
  }
}

Player::~Player() = default;

void Player::tick() {
  const RandomGenerator::Use random(impl_->random);
  // Incremented first, so the first tick is numbered 1; tickCount stays 0 until tick is first
  // called.
  impl_->ctx.setTick(++impl_->ticks);
  for (TickPhase phase : kTickOrder) {
    impl_->runPhase(phase);
  }
}

std::uint64_t Player::tickCount() const { return impl_->ticks; }

void Player::pointerMove(double x, double y) {
  const RandomGenerator::Use random(impl_->random);
  impl_->pointer.move(x, y);
}

void Player::pointerDown(double x, double y) {
  const RandomGenerator::Use random(impl_->random);
  impl_->pointer.down(x, y);
}

void Player::pointerUp(double x, double y) {
  const RandomGenerator::Use random(impl_->random);
  impl_->pointer.up(x, y);
}

void Player::watchFrameScripts(FrameScriptWatcher watcher) {
  impl_->ctx.watchFrameScripts(std::move(watcher));
}

std::string Player::selectedText() const { return impl_->pointer.selectedText(); }

bool Player::pointerOverSelectableText() const { return impl_->pointer.overSelectableText(); }

// Built anew on each call from the current state, using the same outlines as the hit tests.
DrawList Player::drawList() const {
  return buildDrawList(impl_->ctx, impl_->texts, impl_->outlines);
}

MovieClip& Player::root() { return *impl_->root; }

const swf::Movie& Player::movie() const { return impl_->movie; }

}  // namespace player
