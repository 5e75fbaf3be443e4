// A timeline (the root's or a sprite's) described object by object.
//
// Each call to place() puts a new instance of a character at a depth; it
// stays until removeAt() or until another instance is placed at the same
// depth on a later frame. An instance's pose is given on key frames: a key
// reached by tweenTo() is approached linearly from the key before it, a key
// set by jumpTo() holds the previous pose up to the frame before. The
// timeline turns this into the file's tags, frame by frame, writing only
// what changed: a PlaceObject2 for a new instance, a move for a changed
// matrix or alpha, a RemoveObject2 for an instance that ends.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/builder/pose.h"
#include "swf/types.h"

namespace builder {

class Timeline;

// One instance of a character on a timeline.
class Placed {
 public:
  // Moves linearly from the last key to `pose` on `frame`.
  Placed& tweenTo(int frame, const Pose& pose);
  // Holds the last key until frame - 1, then stands at `pose`.
  Placed& jumpTo(int frame, const Pose& pose);
  // Stands still at the last key until `frame` (a key to tween on from).
  Placed& holdUntil(int frame);
  // Tweens the alpha alone from the last key to `alpha` on `frame`.
  Placed& fadeTo(int frame, double alpha);
  // The instance is gone from `frame` on.
  Placed& removeAt(int frame);
  Placed& named(std::string name);
  // The instance masks the depths above it up to `clipDepth`.
  Placed& masking(std::uint16_t clipDepth);

  [[nodiscard]] std::uint16_t depth() const { return depth_; }
  [[nodiscard]] std::uint16_t character() const { return character_; }
  [[nodiscard]] int firstFrame() const { return first_; }
  // The first frame without the instance (explicit removal only).
  [[nodiscard]] std::optional<int> removedAt() const { return removedAt_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  // The pose on `frame` (no matter whether the instance still stands).
  [[nodiscard]] Pose poseAt(int frame) const;

 private:
  friend class Timeline;
  struct Key {
    Pose pose;
    bool tweened = false;
  };
  Placed(Timeline& owner, std::uint16_t depth, std::uint16_t character, int frame,
         const Pose& pose);
  void addKey(int frame, const Pose& pose, bool tweened);
  [[nodiscard]] int lastKeyFrame() const { return keys_.rbegin()->first; }

  Timeline* owner_;
  std::uint16_t depth_;
  std::uint16_t character_;
  int first_;
  std::optional<int> removedAt_;
  std::string name_;
  std::optional<std::uint16_t> clipDepth_;
  std::map<int, Key> keys_;
};

// What one frame holds at one depth, rounded as the file stores it.
struct Slot {
  const Placed* object = nullptr;
  swf::Matrix matrix;
  std::optional<swf::ColorTransform> colorTransform;
};

// The tags of one frame, in three parts; the movie builder puts the
// definitions that the frame needs between `head` and `body`.
struct FrameTags {
  std::vector<swf::Tag> head;       // frame label
  std::vector<swf::Tag> body;       // removals, placements, sounds
  std::vector<swf::Tag> tail;       // code and bindings, last in the frame
  std::vector<std::uint16_t> uses;  // characters placed or started here
};

class Timeline {
 public:
  explicit Timeline(int frameCount);
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  [[nodiscard]] int frameCount() const { return frameCount_; }

  Placed& place(int frame, std::uint16_t depth, std::uint16_t character, const Pose& pose = {});
  void label(int frame, std::string name);
  void startSound(int frame, std::uint16_t soundId);
  // A tag written last in the frame, before its ShowFrame, in call order.
  void addTag(int frame, swf::Tag tag);

  // The display list of a frame, by depth.
  [[nodiscard]] std::map<std::uint16_t, Slot> frameState(int frame) const;
  // The tags of every frame (index 0 is frame 1).
  [[nodiscard]] std::vector<FrameTags> frameTags() const;
  // The instances in the order they were placed.
  [[nodiscard]] const std::deque<Placed>& objects() const { return objects_; }

  void checkFrame(int frame, const char* what) const;

 private:
  // The frame on which an instance ends (exclusive): its removal, the next
  // instance at its depth, or the end of the timeline.
  [[nodiscard]] int endOf(const Placed& object) const;

  int frameCount_;
  std::deque<Placed> objects_;
  std::map<int, std::vector<std::string>> labels_;
  std::map<int, std::vector<std::uint16_t>> sounds_;
  std::map<int, std::vector<swf::Tag>> tailTags_;
};

}  // namespace builder
