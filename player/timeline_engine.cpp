#include "player/timeline_engine.h"

#include <map>
#include <variant>

#include "player/geometry.h"
#include "player/library.h"

namespace player::timeline {

namespace {

// What the timeline holds at one depth on some frame.
struct DepthState {
  std::uint16_t characterId = 0;
  std::uint32_t placeFrame = 0;  // frame of the tag that created it
  swf::Matrix matrix;
  swf::ColorTransform colorTransform;
  std::uint16_t clipDepth = 0;
  std::optional<std::string> name;
};

void applyProperties(DisplayObject& object, const swf::PlaceObject& p) {
  auto& n = object.node();
  if (p.matrix && !n.transformedByScript) {
    n.matrix = toAffine(*p.matrix);
  }
  if (p.colorTransform) {
    n.colorTransform = toColorXf(*p.colorTransform);
  }
  if (p.clipDepth) {
    n.clipDepth = *p.clipDepth;
  }
}

void applyState(DisplayObject& object, const DepthState& s) {
  auto& n = object.node();
  if (!n.transformedByScript) {
    n.matrix = toAffine(s.matrix);
  }
  n.colorTransform = toColorXf(s.colorTransform);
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
  auto& n = object->node();
  n.placedByTimeline = true;
  n.placeFrame = s.placeFrame;
  n.name = s.name ? *s.name : ctx.nextInstanceName();
  applyState(*object, s);
  parent.placeChild(object, depth);
  if (s.name) {
    try {
      parent.fillNamedField(*s.name, object);
    } catch (const std::exception& e) {
      ctx.reportError(e.what());
    }
  }
  if (auto* clip = dynamic_cast<MovieClip*>(object.get())) {
    const PlayerContext::Building building(ctx, s.characterId);
    enterFirstFrame(ctx, *clip);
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
  for (const swf::TagBody* tag : t.frames[static_cast<std::size_t>(frame - 1)]) {
    if (const auto* s = std::get_if<swf::StartSound>(tag)) {
      startSound(ctx, *s);
    }
  }
}

// One frame on from the one before: the frame's tags applied in order.
void applyFrame(PlayerContext& ctx, MovieClip& clip, int frame) {
  const Timeline& t = *clip.clip().timeline;
  for (const swf::TagBody* tag : t.frames[static_cast<std::size_t>(frame - 1)]) {
    if (const auto* r = std::get_if<swf::RemoveObject>(tag)) {
      auto existing = clip.childAtDepth(r->depth);
      if (existing && existing->node().placedByTimeline) {
        clip.removeChildAtDepth(r->depth);
      }
    } else if (const auto* p = std::get_if<swf::PlaceObject>(tag)) {
      auto existing = clip.childAtDepth(p->depth);
      const bool fresh = p->characterId &&
                         (!p->move || !existing || existing->node().characterId != *p->characterId);
      if (fresh) {
        DepthState s;
        s.characterId = *p->characterId;
        s.placeFrame = static_cast<std::uint32_t>(frame);
        if (p->matrix) {
          s.matrix = *p->matrix;
        }
        if (p->colorTransform) {
          s.colorTransform = *p->colorTransform;
        }
        s.clipDepth = p->clipDepth.value_or(0);
        s.name = p->name;
        auto placed = placeNew(ctx, clip, s, p->depth);
        if (placed && existing && p->move) {  // a new character keeps what the tag leaves out
          if (!p->matrix) {
            placed->node().matrix = existing->node().matrix;
          }
          if (!p->colorTransform) {
            placed->node().colorTransform = existing->node().colorTransform;
          }
        }
      } else if (existing) {
        applyProperties(*existing, *p);
      }
    } else if (const auto* s = std::get_if<swf::StartSound>(tag)) {
      startSound(ctx, *s);
    }
  }
  clip.clip().currentFrame = frame;
  clip.clip().scriptPending = true;
}

// The timeline's display at `frame`, replayed from frame 1.
std::map<std::int32_t, DepthState> stateAt(const Timeline& t, int frame) {
  std::map<std::int32_t, DepthState> state;
  for (int f = 1; f <= frame; ++f) {
    for (const swf::TagBody* tag : t.frames[static_cast<std::size_t>(f - 1)]) {
      if (const auto* r = std::get_if<swf::RemoveObject>(tag)) {
        state.erase(r->depth);
        continue;
      }
      const auto* p = std::get_if<swf::PlaceObject>(tag);
      if (p == nullptr) {
        continue;
      }
      auto it = state.find(p->depth);
      const bool fresh = p->characterId && (!p->move || it == state.end() ||
                                            it->second.characterId != *p->characterId);
      if (fresh) {
        DepthState s;
        if (it != state.end() && p->move) {
          s = it->second;  // keeps what the tag leaves out
        }
        s.characterId = *p->characterId;
        s.placeFrame = static_cast<std::uint32_t>(f);
        if (p->matrix) {
          s.matrix = *p->matrix;
        }
        if (p->colorTransform) {
          s.colorTransform = *p->colorTransform;
        }
        if (p->clipDepth) {
          s.clipDepth = *p->clipDepth;
        }
        if (p->name) {
          s.name = p->name;
        }
        if (!p->move) {
          s.matrix = p->matrix.value_or(swf::Matrix{});
          s.colorTransform = p->colorTransform.value_or(swf::ColorTransform{});
          s.clipDepth = p->clipDepth.value_or(0);
          s.name = p->name;
        }
        state[p->depth] = std::move(s);
      } else if (it != state.end()) {
        if (p->matrix) {
          it->second.matrix = *p->matrix;
        }
        if (p->colorTransform) {
          it->second.colorTransform = *p->colorTransform;
        }
        if (p->clipDepth) {
          it->second.clipDepth = *p->clipDepth;
        }
      }
    }
  }
  return state;
}

}  // namespace

void enterFirstFrame(PlayerContext& ctx, MovieClip& clip) {
  clip.clip().createdTick = ctx.tick();
  if (clip.clip().timeline == nullptr) {
    clip.clip().currentFrame = 1;
    clip.clip().scriptPending = true;
    return;
  }
  applyFrame(ctx, clip, 1);
}

void jump(PlayerContext& ctx, MovieClip& clip, int frame) {
  const Timeline* t = clip.clip().timeline;
  if (t == nullptr) {
    return;
  }
  const auto target = stateAt(*t, frame);
  // An object stays when the target frame holds the same placement of it:
  // same depth, same character, created by the same tag. Others leave.
  std::vector<std::int32_t> leaving;
  for (const auto& child : clip.children()) {
    const auto& n = child->node();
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
      if (existing->node().placedByTimeline) {
        applyState(*existing, s);
      }
      continue;
    }
    placeNew(ctx, clip, s, depth);
  }
  clip.clip().currentFrame = frame;
  clip.clip().scriptPending = true;
  startSounds(ctx, *t, frame);
}

void advance(PlayerContext& ctx, MovieClip& clip) {
  auto& c = clip.clip();
  if (c.createdTick != ctx.tick() && c.playing && clip.totalFrames() > 1) {
    if (c.currentFrame < clip.totalFrames()) {
      applyFrame(ctx, clip, c.currentFrame + 1);
    } else {
      jump(ctx, clip, 1);
    }
  }
  const auto children = clip.children();
  for (const auto& child : children) {
    if (child->node().parent != &clip) {
      continue;
    }
    if (auto* sub = dynamic_cast<MovieClip*>(child.get())) {
      advance(ctx, *sub);
    }
  }
}

void runPendingScripts(PlayerContext& ctx, DisplayObject& object) {
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
    const auto children = container->children();
    for (const auto& child : children) {
      if (child->node().parent == container) {
        runPendingScripts(ctx, *child);
      }
    }
  }
  auto* clip = dynamic_cast<MovieClip*>(&object);
  if (clip == nullptr || !clip->clip().scriptPending) {
    return;
  }
  clip->clip().scriptPending = false;
  auto it = clip->clip().scripts.find(clip->clip().currentFrame - 1);
  if (it == clip->clip().scripts.end()) {
    return;
  }
  const auto script = it->second;  // the script may register others
  try {
    script();
  } catch (const std::exception& e) {
    ctx.reportError(e.what());
  }
}

}  // namespace player::timeline
