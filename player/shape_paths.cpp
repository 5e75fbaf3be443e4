#include "player/shape_paths.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace player {
namespace {

// Edge ends are matched exactly, so they stay in whole twips until the paths
// are done. 64 bits: a malformed shape may add up deltas past 32 bits.
struct TwipPoint {
  std::int64_t x = 0, y = 0;
  bool operator==(const TwipPoint&) const = default;
};

struct Edge {
  TwipPoint from, control, to;
  bool curved = false;
};

Edge reversed(const Edge& e) { return {e.to, e.control, e.from, e.curved}; }

PathPoint toPixels(TwipPoint p) {
  return {static_cast<double>(p.x) / 20.0, static_cast<double>(p.y) / 20.0};
}

Contour toContour(const std::vector<Edge>& edges) {
  Contour c;
  c.start = toPixels(edges.front().from);
  for (const Edge& e : edges) {
    c.segments.push_back({e.curved, e.curved ? toPixels(e.control) : PathPoint{}, toPixels(e.to)});
  }
  c.closed = edges.front().from == edges.back().to;
  return c;
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// An item (edge or chain) and the point where it leaves or arrives.
struct AtPoint {
  TwipPoint at;
  std::size_t item = 0;
};

bool byPointThenItem(const AtPoint& a, const AtPoint& b) {
  if (a.at.x != b.at.x) {
    return a.at.x < b.at.x;
  }
  if (a.at.y != b.at.y) {
    return a.at.y < b.at.y;
  }
  return a.item < b.item;
}

// Which items leave from where others arrive. Both lists are sorted once and
// merged, so that no point is hashed or searched for; each arriving item
// then goes straight to the group of items leaving its point, where the ones
// taken are stepped over once each.
class Departures {
 public:
  // `arriving` gives an arriving point for items 0 .. itemCount - 1 (or
  // some of them); `leaving` the items that may be taken from each point.
  Departures(std::vector<AtPoint> leaving, std::vector<AtPoint> arriving, std::size_t itemCount)
      : leaving_(std::move(leaving)), firstFree_(leaving_.size()), groupOf_(itemCount, kNone) {
    std::sort(leaving_.begin(), leaving_.end(), byPointThenItem);
    std::sort(arriving.begin(), arriving.end(), byPointThenItem);
    for (std::size_t i = 0; i < leaving_.size(); ++i) {
      firstFree_[i] = i;
    }
    std::size_t group = 0;
    for (const AtPoint& a : arriving) {
      while (group < leaving_.size() && byPointThenItem(leaving_[group], {a.at, 0}) &&
             !(leaving_[group].at == a.at)) {
        ++group;
      }
      if (group < leaving_.size() && leaving_[group].at == a.at) {
        // The group starts at the first item leaving this point.
        groupOf_[a.item] = group;
      }
    }
  }

  // The first item in item order leaving where `arrivingItem` arrives that
  // is not taken and is not `except`, or kNone.
  template <typename Taken>
  std::size_t next(std::size_t arrivingItem, const Taken& taken, std::size_t except = kNone) {
    const std::size_t group = groupOf_[arrivingItem];
    if (group == kNone) {
      return kNone;
    }
    const TwipPoint at = leaving_[group].at;
    std::size_t& free = firstFree_[group];
    while (free < leaving_.size() && leaving_[free].at == at && taken(leaving_[free].item)) {
      ++free;
    }
    for (std::size_t i = free; i < leaving_.size() && leaving_[i].at == at; ++i) {
      if (leaving_[i].item != except && !taken(leaving_[i].item)) {
        return leaving_[i].item;
      }
    }
    return kNone;
  }

 private:
  std::vector<AtPoint> leaving_;        // by point, then item
  std::vector<std::size_t> firstFree_;  // at a group's first place: its first item not taken
  std::vector<std::size_t> groupOf_;    // by arriving item: where its group starts, or kNone
};

// Chains edges end to start. Where several edges leave one point, the one
// that follows in record order is taken first, so contours come out as drawn;
// else the first in record order not taken yet.
std::vector<std::vector<Edge>> chainEdges(const std::vector<Edge>& edges) {
  std::vector<AtPoint> froms(edges.size()), tos(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) {
    froms[i] = {edges[i].from, i};
    tos[i] = {edges[i].to, i};
  }
  Departures departures(std::move(froms), std::move(tos), edges.size());
  std::vector<bool> used(edges.size(), false);
  auto isUsed = [&used](std::size_t i) { return static_cast<bool>(used[i]); };

  std::vector<std::vector<Edge>> chains;
  for (std::size_t first = 0; first < edges.size(); ++first) {
    if (used[first]) {
      continue;
    }
    used[first] = true;
    std::vector<Edge> chain{edges[first]};
    std::size_t current = first;
    while (chain.back().to != chain.front().from) {
      const std::size_t preferred = current + 1;
      std::size_t next =
          preferred < edges.size() && !used[preferred] && edges[preferred].from == edges[current].to
              ? preferred
              : departures.next(current, isUsed);
      if (next == kNone) {
        break;
      }
      used[next] = true;
      chain.push_back(edges[next]);
      current = next;
    }
    chains.push_back(std::move(chain));
  }
  return chains;
}

// Strokes: after chaining, open chains that continue one another are joined
// so that the stroke gets a join there rather than two caps. Chains are
// linked first and copied once at the end, so that a long run of joins
// costs no more than its edges.
void joinOpenChains(std::vector<std::vector<Edge>>& chains) {
  const std::size_t count = chains.size();
  std::vector<std::size_t> next(count, kNone);  // the chain joined after this one
  std::vector<std::size_t> last(count);         // the last chain of a run
  std::vector<bool> taken(count, false);        // joined onto another run
  for (std::size_t i = 0; i < count; ++i) {
    last[i] = i;
  }
  auto isOpen = [&](std::size_t run) {
    return !taken[run] && !chains[run].empty() &&
           chains[run].front().from != chains[last[run]].back().to;
  };
  std::vector<AtPoint> starts, ends;
  for (std::size_t i = 0; i < count; ++i) {
    if (!chains[i].empty()) {
      ends.push_back({chains[i].back().to, i});
      if (isOpen(i)) {
        starts.push_back({chains[i].front().from, i});
      }
    }
  }
  Departures departures(std::move(starts), std::move(ends), count);
  auto isTaken = [&taken](std::size_t i) { return static_cast<bool>(taken[i]); };
  for (std::size_t a = 0; a < count; ++a) {
    while (isOpen(a)) {
      const std::size_t b = departures.next(last[a], isTaken, a);
      if (b == kNone) {
        break;
      }
      taken[b] = true;
      next[last[a]] = b;
      last[a] = last[b];
    }
  }
  std::vector<std::vector<Edge>> joined;
  for (std::size_t a = 0; a < count; ++a) {
    if (taken[a]) {
      continue;
    }
    std::vector<Edge> run;
    for (std::size_t c = a; c != kNone; c = next[c]) {
      run.insert(run.end(), chains[c].begin(), chains[c].end());
    }
    joined.push_back(std::move(run));
  }
  chains = std::move(joined);
}

template <typename Style>
std::optional<Style> styleAt(const std::vector<Style>& styles, std::uint32_t index) {
  if (index == 0 || index > styles.size()) {
    return std::nullopt;
  }
  return styles[index - 1];
}

class LayerBuilder {
 public:
  LayerBuilder(const std::vector<swf::FillStyle>& fills, const std::vector<swf::LineStyle>& lines)
      : fills_(fills), lines_(lines) {}

  void addEdge(const Edge& e, std::uint32_t fill0, std::uint32_t fill1, std::uint32_t line) {
    // Fill 0 lies left of the edge, fill 1 right: turn the fill-0 edges
    // round so that every fill is on the right of its contours.
    if (fill0 != 0) {
      fillEdges_[fill0].push_back(reversed(e));
    }
    if (fill1 != 0) {
      fillEdges_[fill1].push_back(e);
    }
    if (line != 0) {
      lineEdges_[line].push_back(e);
    }
  }

  [[nodiscard]] bool empty() const { return fillEdges_.empty() && lineEdges_.empty(); }

  [[nodiscard]] ShapeLayer build() const {
    ShapeLayer layer;
    for (const auto& [index, edges] : fillEdges_) {
      FillPath path{index, styleAt(fills_, index), {}};
      for (const auto& chain : chainEdges(edges)) {
        path.contours.push_back(toContour(chain));
      }
      layer.fills.push_back(std::move(path));
    }
    for (const auto& [index, edges] : lineEdges_) {
      StrokePath path{index, styleAt(lines_, index), {}};
      auto chains = chainEdges(edges);
      joinOpenChains(chains);
      for (const auto& chain : chains) {
        path.contours.push_back(toContour(chain));
      }
      layer.strokes.push_back(std::move(path));
    }
    return layer;
  }

 private:
  const std::vector<swf::FillStyle>& fills_;
  const std::vector<swf::LineStyle>& lines_;
  std::map<std::uint32_t, std::vector<Edge>> fillEdges_;
  std::map<std::uint32_t, std::vector<Edge>> lineEdges_;
};

// ---- Point in fill ---------------------------------------------------------

// Adds the signed crossings of the segment a-b with the ray going right
// from (x, y): +1 where it goes down past the point, -1 where it goes up.
int windingOfLine(PathPoint a, PathPoint b, double x, double y) {
  if (a.y <= y && b.y > y) {
    double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    return side > 0 ? 1 : 0;
  }
  if (b.y <= y && a.y > y) {
    double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    return side < 0 ? -1 : 0;
  }
  return 0;
}

int windingOfContour(const Contour& c, double x, double y) {
  constexpr double kTolerance = 0.005;  // pixels between a curve and its chords
  int winding = 0;
  PathPoint at = c.start;
  for (const PathSegment& s : c.segments) {
    if (!s.curved) {
      winding += windingOfLine(at, s.to, x, y);
      at = s.to;
      continue;
    }
    double dx = at.x - 2 * s.control.x + s.to.x;
    double dy = at.y - 2 * s.control.y + s.to.y;
    double deviation = std::hypot(dx, dy) / 4;
    int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(deviation / kTolerance))), 1, 256);
    PathPoint prev = at;
    for (int i = 1; i <= steps; ++i) {
      double t = static_cast<double>(i) / steps;
      double u = 1 - t;
      PathPoint p{u * u * at.x + 2 * u * t * s.control.x + t * t * s.to.x,
                  u * u * at.y + 2 * u * t * s.control.y + t * t * s.to.y};
      winding += windingOfLine(prev, p, x, y);
      prev = p;
    }
    at = s.to;
  }
  // An open contour is filled as if closed by a straight line.
  winding += windingOfLine(at, c.start, x, y);
  return winding;
}

}  // namespace

ShapePaths buildShapePaths(const swf::Shape& shape, FillRule rule) {
  ShapePaths paths;
  paths.rule = rule;

  std::vector<LayerBuilder> layers;
  layers.emplace_back(shape.fills, shape.lines);
  TwipPoint pen;
  std::uint32_t fill0 = 0, fill1 = 0, line = 0;

  for (const swf::ShapeRecord& record : shape.records) {
    if (const auto* change = std::get_if<swf::StyleChange>(&record)) {
      if (change->newStyles) {
        layers.emplace_back(change->newStyles->fills, change->newStyles->lines);
        fill0 = fill1 = line = 0;
      }
      if (change->moveTo) {
        pen = {change->moveTo->first, change->moveTo->second};
      }
      if (change->fillStyle0) {
        fill0 = *change->fillStyle0;
      }
      if (change->fillStyle1) {
        fill1 = *change->fillStyle1;
      }
      if (change->lineStyle) {
        line = *change->lineStyle;
      }
    } else if (const auto* straight = std::get_if<swf::StraightEdge>(&record)) {
      TwipPoint to{pen.x + straight->dx, pen.y + straight->dy};
      layers.back().addEdge({pen, {}, to, false}, fill0, fill1, line);
      pen = to;
    } else if (const auto* curved = std::get_if<swf::CurvedEdge>(&record)) {
      TwipPoint control{pen.x + curved->controlDx, pen.y + curved->controlDy};
      TwipPoint to{control.x + curved->anchorDx, control.y + curved->anchorDy};
      layers.back().addEdge({pen, control, to, true}, fill0, fill1, line);
      pen = to;
    }
  }

  for (const LayerBuilder& layer : layers) {
    if (!layer.empty()) {
      paths.layers.push_back(layer.build());
    }
  }
  return paths;
}

ShapePaths buildShapePaths(const swf::DefineShape& shape) {
  bool nonZero = shape.version >= 4 && shape.usesFillWindingRule;
  return buildShapePaths(shape.shape, nonZero ? FillRule::NonZero : FillRule::EvenOdd);
}

bool fillContains(const ShapePaths& paths, double x, double y) {
  for (const ShapeLayer& layer : paths.layers) {
    for (const FillPath& fill : layer.fills) {
      int winding = 0;
      for (const Contour& c : fill.contours) {
        winding += windingOfContour(c, x, y);
      }
      bool inside = paths.rule == FillRule::NonZero ? winding != 0 : winding % 2 != 0;
      if (inside) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace player
