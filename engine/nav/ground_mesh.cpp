/*
 * Answers questions about walkable ground made of convex polygons: whether a point is on it, which
 * point on it is nearest, and how to get from one point to another. Build puts the polygons into
 * counter-clockwise order and then links those that share an edge; the queries rely on both.
 * FindPath picks a corridor of polygons with A*, turns the shared edges into gates and pulls a
 * string through them to find the corners.
 */
#include "engine/nav/ground_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace pawpair::engine {
namespace {

// Corners closer than this are the same corner; points this far outside an edge are still in.
constexpr float kTolerance = 1e-4f;

// Positive when b is counter-clockwise from a, with x to the right and z up; zero when they are
// parallel.
float Cross(GroundPoint a, GroundPoint b) {
    return a.x * b.z - a.z * b.x;
}

// Positive when `c` lies to the left of the line from `a` to `b`.
float Side(GroundPoint a, GroundPoint b, GroundPoint c) {
    return Cross(b - a, c - a);
}

bool Same(GroundPoint a, GroundPoint b) {
    return Distance(a, b) <= kTolerance;
}

GroundPoint NearestOnSegment(GroundPoint a, GroundPoint b, GroundPoint p) {
    GroundPoint ab = b - a;
    float lengthSquared = ab.x * ab.x + ab.z * ab.z;
    // A segment without length would divide by zero below.
    if (lengthSquared == 0) {
        return a;
    }
    // The fraction of the way from a to b at which p projects. With a (0, 0), b (4, 0) and p (6,
    // 3) it is 24 / 16 = 1.5, which the clamp cuts to 1, giving b.
    float t = ((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / lengthSquared;
    return a + ab * std::clamp(t, 0.0f, 1.0f);
}

bool InPolygon(const GroundMesh::Polygon& polygon, GroundPoint p) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        GroundPoint a = polygon[i];
        GroundPoint b = polygon[(i + 1) % polygon.size()];
        // Side is the distance from the edge times the edge's length, so the tolerance is scaled
        // by that length too. On an edge 10 long, a Side down to -0.001 is still in. The test
        // needs counter-clockwise corners.
        if (Side(a, b, p) < -kTolerance * Distance(a, b)) {
            return false;
        }
    }
    return true;
}

GroundPoint NearestInPolygon(const GroundMesh::Polygon& polygon, GroundPoint p) {
    if (InPolygon(polygon, p)) {
        return p;
    }
    GroundPoint best = polygon.front();
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < polygon.size(); ++i) {
        GroundPoint candidate = NearestOnSegment(polygon[i], polygon[(i + 1) % polygon.size()], p);
        if (float d = Distance(candidate, p); d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

// The plain average of the corners, not weighted by area. For a convex polygon it still lies
// inside.
GroundPoint Centroid(const GroundMesh::Polygon& polygon) {
    GroundPoint sum;
    for (GroundPoint corner : polygon) {
        sum = sum + corner;
    }
    return sum * (1.0f / static_cast<float>(polygon.size()));
}

// Drops repeated corners, turns the polygon counter-clockwise and checks that it is convex.
std::optional<GroundMesh::Polygon> Normalised(GroundMesh::Polygon polygon) {
    GroundMesh::Polygon corners;
    for (GroundPoint corner : polygon) {
        if (corners.empty() || !Same(corners.back(), corner)) {
            corners.push_back(corner);
        }
    }
    // The loop above compares neighbours only, so a last corner that repeats the first is removed
    // here.
    while (corners.size() > 1 && Same(corners.front(), corners.back())) {
        corners.pop_back();
    }
    if (corners.size() < 3) {
        return std::nullopt;
    }
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Sums to twice the signed area: a unit square gives 2 counter-clockwise and -2 clockwise.
        area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    }
    if (std::abs(area) <= kTolerance) {
        return std::nullopt;
    }
    if (area < 0) {
        std::reverse(corners.begin(), corners.end());
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        GroundPoint a = corners[i];
        GroundPoint b = corners[(i + 1) % corners.size()];
        GroundPoint c = corners[(i + 2) % corners.size()];
        // Going counter-clockwise, each corner must turn left or run straight on; a right turn
        // beyond the tolerance is a dent.
        if (Side(a, b, c) < -kTolerance) {
            return std::nullopt;
        }
    }
    return corners;
}

// Shortens a passage by `clearance` at both ends, or to its middle when it is too narrow.
void Narrow(GroundPoint& left, GroundPoint& right, float clearance) {
    float width = Distance(left, right);
    if (clearance <= 0 || width == 0) {
        return;
    }
    // With a clearance of 1, a passage 3 wide keeps its middle 1, while one 2 wide or less becomes
    // a single point. It narrows but never closes, so a path can still go through.
    if (width <= 2 * clearance) {
        left = right = (left + right) * 0.5f;
        return;
    }
    GroundPoint towardsRight = (right - left) * (clearance / width);
    left = left + towardsRight;
    right = right - towardsRight;
}

// The "string pulling" funnel: walks the passages keeping the narrowest wedge seen from the last
// corner; when a passage end crosses the other side of the wedge, that side's end is a corner.
std::vector<GroundPoint> PullString(const std::vector<std::pair<GroundPoint, GroundPoint>>& gates) {
    // The start is left out of the result. When start and goal are the same point, the result is
    // empty.
    std::vector<GroundPoint> corners;
    GroundPoint apex = gates.front().first;
    GroundPoint left = apex;
    GroundPoint right = apex;
    size_t leftIndex = 0;
    size_t rightIndex = 0;
    // A corner shared by several passages can become the apex more than once in a row.
    auto turn = [&](GroundPoint corner) {
        if (!Same(corner, corners.empty() ? gates.front().first : corners.back())) {
            corners.push_back(corner);
        }
    };
    for (size_t i = 1; i < gates.size(); ++i) {
        auto [nextLeft, nextRight] = gates[i];
        // The right side moves only if the new end does not widen the wedge. A side that still
        // sits on the apex has no direction yet and takes any end that gets this far.
        if (Side(apex, right, nextRight) >= 0) {
            if (Same(apex, right) || Side(apex, left, nextRight) < 0) {
                right = nextRight;
                rightIndex = i;
            } else {
                // The right end has crossed the left side, so the left end is a corner. From apex
                // (0, 0) with left (2, 1), a next right end at (3, 3) gives Side = 2 * 3 - 1 * 3 =
                // 3, so the path turns at (2, 1).
                turn(left);
                apex = right = left;
                // Goes back to the gate that set this corner; the loop's increment then resumes at
                // the one after it, since later gates must be judged again from the new apex.
                rightIndex = i = leftIndex;
                continue;
            }
        }
        // The mirror image for the left side, with the signs reversed.
        if (Side(apex, left, nextLeft) <= 0) {
            if (Same(apex, left) || Side(apex, right, nextLeft) > 0) {
                left = nextLeft;
                leftIndex = i;
            } else {
                turn(right);
                apex = left = right;
                leftIndex = i = rightIndex;
                continue;
            }
        }
    }
    turn(gates.back().first);
    return corners;
}

}  // namespace

float Distance(GroundPoint a, GroundPoint b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::string GroundMesh::Build(std::vector<Polygon> polygons) {
    polygons_.clear();
    std::string problems;
    for (size_t i = 0; i < polygons.size(); ++i) {
        // A rejected polygon shifts the ones after it. If the second of three fails, the message
        // names 1 and the third is stored at index 1, so caller indices need not match those
        // returned by queries.
        if (std::optional<Polygon> polygon = Normalised(std::move(polygons[i]))) {
            polygons_.push_back(std::move(*polygon));
        } else {
            problems += (problems.empty() ? "" : ", ") + std::to_string(i);
        }
    }
    // Portals store indices into polygons_, so linking has to wait until the list is final.
    ConnectSharedEdges();
    return problems.empty() ? problems
                            : "polygons left out (not convex or degenerate): " + problems;
}

// Tests each edge against the edges of all the other polygons, so the work grows with the square
// of the edge count. Both ends must match: an edge that touches just part of a longer one makes no
// link.
void GroundMesh::ConnectSharedEdges() {
    portals_.assign(polygons_.size(), {});
    for (size_t a = 0; a < polygons_.size(); ++a) {
        const Polygon& pa = polygons_[a];
        for (size_t i = 0; i < pa.size(); ++i) {
            GroundPoint from = pa[i];
            GroundPoint to = pa[(i + 1) % pa.size()];
            for (size_t b = 0; b < polygons_.size(); ++b) {
                const Polygon& pb = polygons_[b];
                for (size_t j = 0; b != a && j < pb.size(); ++j) {
                    // Both are counter-clockwise, so a shared edge runs the other way in b.
                    if (Same(pb[j], to) && Same(pb[(j + 1) % pb.size()], from)) {
                        // Leaving a through the edge from -> to, its interior behind: `from` is on
                        // the right hand and `to` on the left.
                        portals_[a].push_back({b, to, from});
                    }
                }
            }
        }
    }
}

// A point on a shared edge is inside both polygons; the one with the lower index wins.
std::optional<size_t> GroundMesh::PolygonAt(GroundPoint point) const {
    for (size_t i = 0; i < polygons_.size(); ++i) {
        if (InPolygon(polygons_[i], point)) {
            return i;
        }
    }
    return std::nullopt;
}

bool GroundMesh::Contains(GroundPoint point) const {
    return PolygonAt(point).has_value();
}

// Gives nothing when the mesh has no polygons. A point already inside comes back unchanged, and on
// equal distances the first polygon is kept.
std::optional<GroundMesh::Nearest> GroundMesh::NearestPoint(GroundPoint point) const {
    std::optional<Nearest> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < polygons_.size(); ++i) {
        GroundPoint candidate = NearestInPolygon(polygons_[i], point);
        if (float d = Distance(candidate, point); d < bestDistance) {
            bestDistance = d;
            best = Nearest{candidate, i};
        }
    }
    return best;
}

std::vector<size_t> GroundMesh::FindCorridor(size_t start, size_t goal, GroundPoint to,
                                             GroundPoint& reachable) const {
    // A* over polygons, stepping between centroids through the middles of shared edges.
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    std::vector<float> cost(polygons_.size(), std::numeric_limits<float>::max());
    std::vector<size_t> cameFrom(polygons_.size(), kNone);
    std::vector<GroundPoint> centres(polygons_.size());
    std::transform(polygons_.begin(), polygons_.end(), centres.begin(), Centroid);
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[start] = 0;
    open.push({Distance(centres[start], to), start});
    // The expanded polygon that gets nearest to the target, used as the end of the corridor if the
    // goal cannot be reached.
    size_t closest = start;
    float closestGap = Distance(NearestInPolygon(polygons_[start], to), to);
    while (!open.empty()) {
        auto [estimate, current] = open.top();
        open.pop();
        if (current == goal) {
            closest = goal;
            break;
        }
        // A polygon is queued again whenever its cost drops. If it was queued at cost 9 and then 6
        // with 2 to go, the entries are 11 and 8; when 11 comes up it exceeds 6 + 2 and is
        // skipped.
        if (estimate > cost[current] + Distance(centres[current], to) + kTolerance) {
            continue;  // an outdated entry
        }
        if (float gap = Distance(NearestInPolygon(polygons_[current], to), to); gap < closestGap) {
            closestGap = gap;
            closest = current;
        }
        for (const Portal& portal : portals_[current]) {
            GroundPoint middle = (portal.left + portal.right) * 0.5f;
            float step =
                Distance(centres[current], middle) + Distance(middle, centres[portal.neighbour]);
            if (cost[current] + step < cost[portal.neighbour]) {
                cost[portal.neighbour] = cost[current] + step;
                cameFrom[portal.neighbour] = current;
                open.push({cost[portal.neighbour] + Distance(centres[portal.neighbour], to),
                           portal.neighbour});
            }
        }
    }
    reachable = closest == goal ? to : NearestInPolygon(polygons_[closest], to);
    std::vector<size_t> corridor;
    // Ends at the start polygon: its cost of 0 cannot be beaten, so its cameFrom stays kNone.
    for (size_t at = closest; at != kNone; at = cameFrom[at]) {
        corridor.push_back(at);
    }
    std::reverse(corridor.begin(), corridor.end());
    return corridor;
}

std::vector<GroundPoint> GroundMesh::FindPath(GroundPoint from, GroundPoint to,
                                              float clearance) const {
    // The two ends are treated differently: a start off the mesh gives an empty path, while the
    // goal is moved to the nearest point on the mesh.
    std::optional<size_t> start = PolygonAt(from);
    std::optional<Nearest> goal = NearestPoint(to);
    if (!start || !goal) {
        return {};
    }
    GroundPoint reachable;
    std::vector<size_t> corridor = FindCorridor(*start, goal->polygon, goal->point, reachable);
    // The start and the end are gates without width, which pins the string at both.
    std::vector<std::pair<GroundPoint, GroundPoint>> gates{{from, from}};
    for (size_t i = 0; i + 1 < corridor.size(); ++i) {
        for (const Portal& portal : portals_[corridor[i]]) {
            if (portal.neighbour == corridor[i + 1]) {
                GroundPoint left = portal.left;
                GroundPoint right = portal.right;
                // Works on copies, so the stored portals keep their full width for calls with
                // another clearance.
                Narrow(left, right, clearance);
                gates.emplace_back(left, right);
                break;
            }
        }
    }
    gates.emplace_back(reachable, reachable);
    return PullString(gates);
}

}  // namespace pawpair::engine
