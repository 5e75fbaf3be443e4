/*
 * Turns the library's characters into display objects for the timelines. instantiate looks up a
 * character's tag body and picks the object's kind by which tag it holds, after checking that the
 * character is not already being built and that the live-object and per-tick limits are not met.
 * Sprites and the main timeline go through createClip, which asks the class registry for the bound
 * class's factory and falls back to a plain MovieClip. Buttons get one Sprite per state, filled by
 * calling instantiate again for each record shown in that state.
 */
#include "player/character_factory.h"

#include <string>
#include <variant>

#include "player/geometry.h"
#include "player/internal_state.h"
#include "player/limits.h"
#include "player/shape.h"
#include "player/simple_button.h"
#include "player/text_field.h"
#include "player/timeline_engine.h"

namespace player::timeline {

namespace {

// A class name with no registered factory, or a factory that throws, is reported and falls through
// to a plain MovieClip, so the result is never null.
std::shared_ptr<MovieClip> createClip(PlayerContext& ctx, std::uint16_t id) {
  std::shared_ptr<MovieClip> clip;
  if (const std::string* name = ctx.library().className(id)) {
    if (const auto* factory = ctx.classes().find(*name)) {
      try {
        clip = (*factory)();
      } catch (const std::exception& e) {
        ctx.reportCaught(e);
      }
    } else {
      ctx.reportError("ReferenceError: Error #1065: Variable " + *name + " is not defined.");
    }
  }
  if (!clip) {
    clip = std::make_shared<MovieClip>();
  }
  // Id 0 takes the main timeline; any other id takes that sprite's timeline.
  internal::clipState(*clip).timeline =
      id == 0 ? &ctx.library().mainTimeline() : ctx.library().spriteTimeline(id);
  return clip;
}

bool inState(const swf::ButtonRecord& r, SimpleButton::State s) {
  switch (s) {
    case SimpleButton::State::Up:
      return r.up;
    case SimpleButton::State::Over:
      return r.over;
    case SimpleButton::State::Down:
      return r.down;
    case SimpleButton::State::HitTest:
      return r.hitTest;
  }
  // Reached only for a value outside the four named states.
  return false;
}

std::shared_ptr<SimpleButton> createButton(PlayerContext& ctx, const swf::DefineButton2& def) {
  auto button = std::make_shared<SimpleButton>();
  for (auto s : {SimpleButton::State::Up, SimpleButton::State::Over, SimpleButton::State::Down,
                 SimpleButton::State::HitTest}) {
    // Each state gets its own Sprite, with context and owner set before any child is placed in it.
    auto picture = std::make_shared<Sprite>();
    internal::node(*picture).context = &ctx;
    internal::node(*picture).owner = button.get();
    for (const auto& record : def.records) {
      if (!inState(record, s)) {
        continue;
      }
      // A child that comes back null is skipped, so a state's picture may be empty.
      auto object = instantiate(ctx, record.characterId);
      if (!object) {
        continue;
      }
      auto& n = internal::node(*object);
      n.matrix = toAffine(record.matrix);
      n.colorTransform = toColorXf(record.colorTransform);
      n.placedByTimeline = true;
      n.name = ctx.nextInstanceName();
      picture->placeChild(object, record.depth);
      // Only clips enter their first frame, after they have been placed.
      if (auto* clip = dynamic_cast<MovieClip*>(object.get())) {
        enterFirstFrame(ctx, *clip);
      }
    }
    button->setStatePicture(s, std::move(picture));
  }
  return button;
}

// A limit met (`key`, what the movie does): the character is left out, and
// the limit is told once.
std::shared_ptr<DisplayObject> leftOut(PlayerContext& ctx, const std::string& key,
                                       const std::string& doing, std::uint16_t id) {
  ctx.reportOnce(key, "the movie " + doing + ", the most it may: character " + std::to_string(id) +
                          " is left out, and so is every one past the limit.");
  return nullptr;
}

}  // namespace

std::shared_ptr<MovieClip> instantiateMain(PlayerContext& ctx) {
  auto clip = createClip(ctx, 0);
  internal::node(*clip).context = &ctx;
  return clip;
}

std::shared_ptr<DisplayObject> instantiate(PlayerContext& ctx, std::uint16_t id) {
  // Without this check, a character whose button records name itself would recurse forever.
  if (ctx.isBuilding(id)) {
    ctx.reportError("Error: character " + std::to_string(id) +
                    " holds itself; the inner one is left out.");
    return nullptr;
  }
  const swf::TagBody* body = ctx.library().character(id);
  if (body == nullptr) {
    return nullptr;
  }
  // Both limits are checked before countObjectMade, so a refused character is not counted as made.
  if (ctx.objectsAlive() >= limits::kDisplayObjects) {
    return leftOut(ctx, "display objects",
                   "keeps " + std::to_string(ctx.objectsAlive()) + " display objects alive", id);
  }
  if (ctx.objectsMadeThisTick() >= limits::kObjectsMadePerTick) {
    return leftOut(
        ctx, "objects made",
        "makes " + std::to_string(ctx.objectsMadeThisTick()) + " display objects in one tick", id);
  }
  ctx.countObjectMade();
  // Stays in scope to the end of this call, so it covers the nested instantiate calls that
  // createButton makes.
  const PlayerContext::Building building(ctx, id);
  std::shared_ptr<DisplayObject> object;
  if (const auto* shape = std::get_if<swf::DefineShape>(body)) {
    object = std::make_shared<Shape>(shape);
  } else if (std::holds_alternative<swf::DefineSprite>(*body)) {
    object = createClip(ctx, id);
  } else if (const auto* button = std::get_if<swf::DefineButton2>(body)) {
    object = createButton(ctx, *button);
  } else if (const auto* edit = std::get_if<swf::DefineEditText>(body)) {
    auto field = std::make_shared<TextField>();
    field->setDefinition(edit);
    object = field;
  } else if (const auto* text = std::get_if<swf::DefineText>(body)) {
    object = std::make_shared<StaticText>(text);
  } else {
    return nullptr;
  }
  // instantiate sets these three fields for every kind; instantiateMain sets only the context,
  // because it does not come through here.
  internal::node(*object).context = &ctx;
  internal::node(*object).characterId = id;
  internal::node(*object).aliveTicket = ctx.aliveTicket();
  return object;
}

}  // namespace player::timeline
