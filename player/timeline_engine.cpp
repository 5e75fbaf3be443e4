#include "player/timeline_engine.h"

#include <map>
#include <optional>
#include <variant>

#include "player/character_factory.h"
#include "player/geometry.h"
#include "player/internal_state.h"
#include "player/library.h"

namespace player::timeline {

namespace {

// What the timeline holds at one depth on some frame.
struct DepthState {
  std::uint16_t characterId = 0;
  std::uint32_t placeFrame = 0;  // frame of the tag that created it
  Affine matrix;
  ColorXf colorTransform;
  std::uint16_t clipDepth = 0;
  const std::string* name = nullptr;  // the placement tag's own, if it names one
};

// What a placement tag does at its depth, given what stands there (null:
// nothing). A tag that names a character puts a new object there, unless it
// moves the object of that very character; any other tag changes what stands
// there, or nothing if the depth is empty. A move keeps what the tag leaves
// out, also for a new object (its transform, colour and mask depth); a new
// object otherwise starts from the defaults and takes the tag's name.
struct Placement {
  bool fresh = false;  // a new object at the depth
  DepthState state;
};

std::optional<Placement> placementOver(const swf::PlaceObject& p, const DepthState* before,
                                       std::uint32_t frame) {
  Placement out;
  out.fresh =
      p.characterId && (!p.move || before == nullptr || before->characterId != *p.characterId);
  if (!out.fresh && before == nullptr) {
    return std::nullopt;
  }
  if (before != nullptr && (p.move || !out.fresh)) {
    out.state = *before;
  }
  if (out.fresh) {
    out.state.characterId = *p.characterId;
    out.state.placeFrame = frame;
    out.state.name = p.name ? &*p.name : nullptr;
  }
  if (p.matrix) {
    out.state.matrix = toAffine(*p.matrix);
  }
  if (p.colorTransform) {
    out.state.colorTransform = toColorXf(*p.colorTransform);
  }
  if (p.clipDepth) {
    out.state.clipDepth = *p.clipDepth;
  }
  return out;
}

// What a placed object holds of a depth's state (its name aside: a tag
// never renames an object it moves).
DepthState stateOf(const DisplayObject& object) {
  const auto& n = internal::node(object);
  DepthState s;
  s.characterId = n.characterId;
  s.placeFrame = n.placeFrame;
  s.matrix = n.matrix;
  s.colorTransform = n.colorTransform;
  s.clipDepth = n.clipDepth;
  return s;
}

void applyState(DisplayObject& object, const DepthState& s) {
  auto& n = internal::node(object);
  if (!n.transformedByScript) {
    n.matrix = s.matrix;
  }
  n.colorTransform = s.colorTransform;
  n.clipDepth = s.clipDepth;
}

// Creates the object a placement names and puts it at its depth: the
// properties first, then the parent's named field, then the clip's frame 1.
std::shared_ptr<DisplayObject> placeNew(PlayerContext& ctx, MovieClip& parent, const DepthState& s,
                                        std::int32_t depth) {
  auto object = instantiate(ctx, s.characterId);
  if (!object) {
    return nullptr;
  }
  auto& n = internal::node(*object);
  n.placedByTimeline = true;
  n.placeFrame = s.placeFrame;
  n.name = s.name != nullptr ? ctx.placedName(*s.name) : ctx.nextInstanceName();
  applyState(*object, s);
  parent.placeChild(object, depth);
  if (s.name != nullptr) {
    try {
      parent.fillNamedField(*s.name, object);
    } catch (const std::exception& e) {
      ctx.reportCaught(e);
    }
  }
  if (object->kind() == DisplayKind::Clip) {
    const PlayerContext::Building building(ctx, s.characterId);
    enterFirstFrame(ctx, static_cast<MovieClip&>(*object));
  }
  return object;
}

void startSound(PlayerContext& ctx, const swf::StartSound& s) {
  const swf::TagBody* body = ctx.library().character(s.soundId);
  const auto* sound = body ? std::get_if<swf::DefineSound>(body) : nullptr;
  if (sound != nullptr) {
    ctx.host().soundStarted(*sound, ctx.library().exportName(s.soundId));
  }
}

void startSounds(PlayerContext& ctx, const Timeline& t, int frame) {
  for (const swf::TagBody* tag : t.tagsOf(frame)) {
    if (const auto* s = std::get_if<swf::StartSound>(tag)) {
      startSound(ctx, *s);
    }
  }
}

// One frame on from the one before: the frame's tags applied in order.
void applyFrame(PlayerContext& ctx, MovieClip& clip, int frame) {
  const Timeline& t = *internal::clipState(clip).timeline;
  for (const swf::TagBody* tag : t.tagsOf(frame)) {
    if (const auto* r = std::get_if<swf::RemoveObject>(tag)) {
      auto existing = clip.childAtDepth(r->depth);
      if (existing && internal::node(*existing).placedByTimeline) {
        clip.removeChildAtDepth(r->depth);
      }
    } else if (const auto* p = std::get_if<swf::PlaceObject>(tag)) {
      auto existing = clip.childAtDepth(p->depth);
      const DepthState before = existing ? stateOf(*existing) : DepthState{};
      const auto placement =
          placementOver(*p, existing ? &before : nullptr, static_cast<std::uint32_t>(frame));
      if (!placement) {
        continue;
      }
      if (placement->fresh) {
        placeNew(ctx, clip, placement->state, p->depth);
      } else {
        applyState(*existing, placement->state);
      }
    } else if (const auto* s = std::get_if<swf::StartSound>(tag)) {
      startSound(ctx, *s);
    }
  }
  internal::clipState(clip).currentFrame = frame;
  internal::clipState(clip).scriptPending = true;
}

// The timeline's display at `frame`, replayed from frame 1.
std::map<std::int32_t, DepthState> stateAt(const Timeline& t, int frame) {
  std::map<std::int32_t, DepthState> state;
  for (int f = 1; f <= frame; ++f) {
    for (const swf::TagBody* tag : t.tagsOf(f)) {
      if (const auto* r = std::get_if<swf::RemoveObject>(tag)) {
        state.erase(r->depth);
        continue;
      }
      const auto* p = std::get_if<swf::PlaceObject>(tag);
      if (p == nullptr) {
        continue;
      }
      auto it = state.find(p->depth);
      auto placement = placementOver(*p, it == state.end() ? nullptr : &it->second,
                                     static_cast<std::uint32_t>(f));
      if (placement) {
        state[p->depth] = placement->state;
      }
    }
  }
  return state;
}

}  // namespace

void enterFirstFrame(PlayerContext& ctx, MovieClip& clip) {
  internal::clipState(clip).createdTick = ctx.tick();
  if (internal::clipState(clip).timeline == nullptr) {
    internal::clipState(clip).currentFrame = 1;
    internal::clipState(clip).scriptPending = true;
    return;
  }
  applyFrame(ctx, clip, 1);
}

void jump(PlayerContext& ctx, MovieClip& clip, int frame) {
  const Timeline* t = internal::clipState(clip).timeline;
  if (t == nullptr) {
    return;
  }
  const auto target = stateAt(*t, frame);
  // An object stays when the target frame holds the same placement of it:
  // same depth, same character, created by the same tag. Others leave.
  std::vector<std::int32_t> leaving;
  for (const auto& child : clip.children()) {
    const auto& n = internal::node(*child);
    if (!n.placedByTimeline) {
      continue;
    }
    auto it = target.find(n.depth);
    if (it == target.end() || it->second.characterId != n.characterId ||
        it->second.placeFrame != n.placeFrame) {
      leaving.push_back(n.depth);
    }
  }
  for (auto depth : leaving) {
    clip.removeChildAtDepth(depth);
  }
  for (const auto& [depth, s] : target) {
    if (auto existing = clip.childAtDepth(depth)) {
      if (internal::node(*existing).placedByTimeline) {
        applyState(*existing, s);
      }
      continue;
    }
    placeNew(ctx, clip, s, depth);
  }
  internal::clipState(clip).currentFrame = frame;
  internal::clipState(clip).scriptPending = true;
  startSounds(ctx, *t, frame);
}

void advance(PlayerContext& ctx, MovieClip& clip) {
  auto& c = internal::clipState(clip);
  if (c.createdTick != ctx.tick() && c.playing && clip.totalFrames() > 1) {
    if (c.currentFrame < clip.totalFrames()) {
      applyFrame(ctx, clip, c.currentFrame + 1);
    } else {
      jump(ctx, clip, 1);
    }
  }
  const auto children = clip.children();
  for (const auto& child : children) {
    if (internal::node(*child).parent != &clip) {
      continue;
    }
    if (child->kind() == DisplayKind::Clip) {
      advance(ctx, static_cast<MovieClip&>(*child));
    }
  }
}

void runPendingScripts(PlayerContext& ctx, DisplayObject& object) {
  if (object.isContainer()) {
    auto& container = static_cast<DisplayObjectContainer&>(object);
    const auto children = container.children();
    for (const auto& child : children) {
      if (internal::node(*child).parent == &container) {
        runPendingScripts(ctx, *child);
      }
    }
  }
  if (object.kind() != DisplayKind::Clip) {
    return;
  }
  auto& clip = static_cast<MovieClip&>(object);
  ClipState& state = internal::clipState(clip);
  if (!state.scriptPending) {
    return;
  }
  state.scriptPending = false;
  auto it = state.scripts.find(state.currentFrame - 1);
  if (it == state.scripts.end()) {
    return;
  }
  const auto script = it->second;  // the script may register others
  if (ctx.frameScriptWatcher()) {
    ctx.frameScriptWatcher()(clip, state.currentFrame);
  }
  try {
    script();
  } catch (const std::exception& e) {
    ctx.reportCaught(e);
  }
}

}  // namespace player::timeline
