/*
 * Records placements, key poses, labels, sounds and extra tags by frame, then replays them as
 * per-frame tags. Placed keeps its keys in a map by frame, each key after the last, and poseAt
 * finds the keys around a frame to hold or tween between them. The Timeline keeps its instances in
 * a deque, whose push_back leaves earlier elements in place, so the Placed& from place() and the
 * pointers in Slot stay usable. frameState builds one frame's display list, with endOf deciding
 * where an instance stops. frameTags compares consecutive lists to write removals, placements and
 * moves.
 */
#include "assets/builder/timeline.h"

#include <algorithm>
#include <utility>

#include "assets/builder/error.h"

namespace builder {

Placed::Placed(Timeline& owner, std::uint16_t depth, std::uint16_t character, int frame,
               const Pose& pose)
    : owner_(&owner), depth_(depth), character_(character), first_(frame) {
  // The placement frame is the first key and is never tweened, so every later key must come after
  // it.
  keys_[frame] = Key{pose, false};
}

void Placed::addKey(int frame, const Pose& pose, bool tweened) {
  // checkFrame allows frameCount + 1, so a last key may lie one frame past the end.
  owner_->checkFrame(frame, "key frame");
  // Keys only move forward: a key on or before the last one throws, so keys_ has no duplicates.
  if (frame <= lastKeyFrame()) {
    throw BuildError("key frame " + std::to_string(frame) + " of the object at depth " +
                     std::to_string(depth_) + " is not after its last key (" +
                     std::to_string(lastKeyFrame()) + ")");
  }
  keys_[frame] = Key{pose, tweened};
}

Placed& Placed::tweenTo(int frame, const Pose& pose) {
  addKey(frame, pose, true);
  return *this;
}

Placed& Placed::jumpTo(int frame, const Pose& pose) {
  addKey(frame, pose, false);
  return *this;
}

Placed& Placed::holdUntil(int frame) {
  // keys_ always holds at least the placement key, so rbegin is valid; the last pose is repeated
  // as a plain key.
  addKey(frame, keys_.rbegin()->second.pose, false);
  return *this;
}

Placed& Placed::fadeTo(int frame, double alpha) {
  // Only alpha changes from the last key; position, scale, rotation and lean are carried over.
  addKey(frame, keys_.rbegin()->second.pose.withAlpha(alpha), true);
  return *this;
}

Placed& Placed::removeAt(int frame) {
  owner_->checkFrame(frame, "removal");
  // Removal on or before the placement frame throws; frameCount + 1 is accepted and ends the
  // instance where the timeline ends anyway.
  if (frame <= first_) {
    throw BuildError("the object at depth " + std::to_string(depth_) +
                     " is removed before it is placed");
  }
  removedAt_ = frame;
  return *this;
}

Placed& Placed::named(std::string name) {
  name_ = std::move(name);
  return *this;
}

Placed& Placed::masking(std::uint16_t clipDepth) {
  if (clipDepth <= depth_) {
    throw BuildError("a mask must clip depths above its own");
  }
  clipDepth_ = clipDepth;
  return *this;
}

Pose Placed::poseAt(int frame) const {
  // next is the first key after `frame`. Example: keys on 1 and 9 with key 9 tweened: frame 5
  // tweens at t = 0.5, frame 0 gets key 1's pose, and frame 12 gets key 9's. If key 9 was a jump,
  // frames 1 to 8 hold key 1.
  auto next = keys_.upper_bound(frame);
  if (next == keys_.begin()) {
    return next->second.pose;
  }
  auto last = std::prev(next);
  if (next == keys_.end() || !next->second.tweened) {
    return last->second.pose;
  }
  return tweenAt(last->second.pose, last->first, next->second.pose, next->first, frame);
}

Timeline::Timeline(int frameCount) : frameCount_(frameCount) {
  if (frameCount < 1 || frameCount > 16000) {
    throw BuildError("a timeline needs 1 to 16000 frames, not " + std::to_string(frameCount));
  }
}

void Timeline::checkFrame(int frame, const char* what) const {
  // frameCount + 1 is accepted so that keys and removals can name the frame after the last; place,
  // label, startSound and addTag refuse that frame themselves.
  if (frame < 1 || frame > frameCount_ + 1) {
    throw BuildError(std::string(what) + " on frame " + std::to_string(frame) +
                     ", outside a timeline of " + std::to_string(frameCount_) + " frames");
  }
}

Placed& Timeline::place(int frame, std::uint16_t depth, std::uint16_t character, const Pose& pose) {
  checkFrame(frame, "placement");
  if (frame > frameCount_) {
    throw BuildError("placement after the last frame");
  }
  if (depth == 0) {
    throw BuildError("depth 0 is not a depth");
  }
  // Two instances at one depth may not start on the same frame; a later placement at a depth cuts
  // an earlier one short through endOf.
  for (const Placed& other : objects_) {
    if (other.depth_ == depth && other.first_ == frame) {
      throw BuildError("two objects placed at depth " + std::to_string(depth) + " on frame " +
                       std::to_string(frame));
    }
  }
  objects_.push_back(Placed(*this, depth, character, frame, pose));
  return objects_.back();
}

void Timeline::label(int frame, std::string name) {
  checkFrame(frame, "label");
  if (frame > frameCount_) {
    throw BuildError("label after the last frame");
  }
  labels_[frame].push_back(std::move(name));
}

void Timeline::startSound(int frame, std::uint16_t soundId) {
  checkFrame(frame, "sound");
  if (frame > frameCount_) {
    throw BuildError("sound after the last frame");
  }
  sounds_[frame].push_back(soundId);
}

void Timeline::addTag(int frame, swf::Tag tag) {
  checkFrame(frame, "tag");
  if (frame > frameCount_) {
    throw BuildError("tag after the last frame");
  }
  tailTags_[frame].push_back(std::move(tag));
}

int Timeline::endOf(const Placed& object) const {
  // Example: an instance placed on frame 3 at depth 2, with another at depth 2 on frame 7 and no
  // removal, ends at 7 and stands on frames 3 to 6. Instances are compared by first frame, not by
  // call order.
  int end = object.removedAt_.value_or(frameCount_ + 1);
  for (const Placed& other : objects_) {
    if (other.depth_ == object.depth_ && other.first_ > object.first_) {
      end = std::min(end, other.first_);
    }
  }
  return end;
}

std::map<std::uint16_t, Slot> Timeline::frameState(int frame) const {
  std::map<std::uint16_t, Slot> state;
  for (const Placed& object : objects_) {
    // No two instances at one depth share a first frame, and endOf cuts each at the next one, so
    // at most one instance stands per depth.
    if (frame < object.first_ || frame >= endOf(object)) {
      continue;
    }
    const Pose pose = object.poseAt(frame);
    // Poses are rounded here, so two frames compare equal when their stored values match, even if
    // the exact poses differ.
    state[object.depth_] = Slot{&object, toMatrix(pose), toColorTransform(pose)};
  }
  return state;
}

std::vector<FrameTags> Timeline::frameTags() const {
  std::vector<FrameTags> frames(static_cast<std::size_t>(frameCount_));
  std::map<std::uint16_t, Slot> previous;
  for (int f = 1; f <= frameCount_; ++f) {
    FrameTags& out = frames[static_cast<std::size_t>(f - 1)];
    const std::map<std::uint16_t, Slot> current = frameState(f);
    if (auto it = labels_.find(f); it != labels_.end()) {
      for (const std::string& name : it->second) {
        out.head.push_back(swf::Tag{swf::FrameLabel{name}});
      }
    }
    // Removals come first, so a depth taken over by a new instance is cleared before the new one
    // is placed there.
    for (const auto& [depth, slot] : previous) {
      auto now = current.find(depth);
      if (now == current.end() || now->second.object != slot.object) {
        out.body.push_back(swf::Tag{swf::RemoveObject{depth}});
      }
    }
    for (const auto& [depth, slot] : current) {
      auto before = previous.find(depth);
      swf::PlaceObject place;
      place.depth = depth;
      // A new instance gets a full placement with character, matrix, colour transform, name and
      // clip depth, and its character joins `uses`.
      if (before == previous.end() || before->second.object != slot.object) {
        place.characterId = slot.object->character_;
        place.matrix = slot.matrix;
        place.colorTransform = slot.colorTransform;
        if (!slot.object->name_.empty()) {
          place.name = slot.object->name_;
        }
        place.clipDepth = slot.object->clipDepth_;
        out.uses.push_back(slot.object->character_);
      } else {
        const Slot& old = before->second;
        // An instance whose rounded matrix and colour transform are both unchanged gets no tag on
        // this frame.
        if (old.matrix == slot.matrix && old.colorTransform == slot.colorTransform) {
          continue;
        }
        place.move = true;
        if (old.matrix != slot.matrix) {
          place.matrix = slot.matrix;
        }
        if (old.colorTransform != slot.colorTransform) {
          // In a move, an absent colour transform would leave the old one in force, so a return to
          // opaque writes the identity transform.
          place.colorTransform = slot.colorTransform.value_or(opaqueTransform());
        }
      }
      out.body.push_back(swf::Tag{std::move(place)});
    }
    // Sounds follow the placements in `body`, and their ids join `uses`.
    if (auto it = sounds_.find(f); it != sounds_.end()) {
      for (std::uint16_t id : it->second) {
        out.body.push_back(swf::Tag{swf::StartSound{id, {}}});
        out.uses.push_back(id);
      }
    }
    if (auto it = tailTags_.find(f); it != tailTags_.end()) {
      out.tail = it->second;
    }
    // This frame's display list becomes the baseline that the next frame is compared against.
    previous = current;
  }
  return frames;
}

}  // namespace builder
