/*
 * Runs surfaces, agents and ray casts in a headless world stepped frame by frame, and checks the
 * plain mesh on its own for path shapes. Most cases share the Island fixture, whose L-shaped
 * ground has an inner corner to walk round and a detached piece that cannot be reached. Expected
 * positions are worked out by hand from that layout, so changing its squares changes the numbers
 * in the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_listener.h"

namespace pawpair::engine {
namespace {

constexpr int kIslandLayer = 9;

// Corners run counter-clockwise seen from above when x0 < x1 and z0 < z1. Neighbouring squares
// built from the same numbers get identical corners, which is what connects them.
GroundMesh::Polygon Square(float x0, float z0, float x1, float z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}

// An L of three 2 x 2 squares: [0,2]x[0,2] in the corner, [2,4]x[0,2] and [0,2]x[2,4]; the notch
// [2,4]x[2,4] is not walkable. A separate pond island [10,12]x[0,2] is on the same surface.
class Island : public ::testing::Test {
  protected:
    Island() {
        GameObject& ground = driver.world().CreateObject("island");
        surface = &ground.AddComponent<NavSurface>();
        surface->layer = kIslandLayer;
        surface->SetPolygons(
            {Square(0, 0, 2, 2), Square(2, 0, 4, 2), Square(0, 2, 2, 4), Square(10, 0, 12, 2)});
    }

    // The height of 0.15 is small on purpose: a nudge of 0.1 off the ground keeps the walk, while
    // a lift of 0.5 ends it.
    NavMeshAgent& MakeAgent(Vector3 position, float speed = 2, float radius = 0.25f) {
        GameObject& pet = driver.world().CreateObject("pet");
        pet.transform().SetLocalPosition(position);
        auto& agent = pet.AddComponent<NavMeshAgent>();
        agent.speed = speed;
        agent.radius = radius;
        agent.height = 0.15f;
        return agent;
    }

    // World x and z are used directly as mesh coordinates, which holds while the island object
    // stays at the origin, unturned and unscaled.
    bool OnIsland(Vector3 p) const {
        return std::abs(p.y) < 1e-4f && surface->mesh().Contains({p.x, p.z});
    }

    HeadlessDriver driver;
    NavSurface* surface = nullptr;
};

TEST_F(Island, NearestPointIsTheClosestWalkablePointWithinTheDistance) {
    struct Case {
        Vector3 query;
        float maxDistance;
        std::optional<Vector3> expected;
    };
    for (Case c : std::vector<Case>{{{1, 0, 1}, 1, Vector3{1, 0, 1}},
                                    {{1, 0.5f, 3}, 1, Vector3{1, 0, 3}},
                                    {{3, 0, 2.5f}, 1, Vector3{3, 0, 2}},  // in the notch
                                    {{-0.6f, 0, 1}, 1, Vector3{0, 0, 1}},
                                    {{-0.6f, 0.9f, 1}, 1, std::nullopt},  // 1.08 away
                                    {{7.5f, 0, 1}, 3, Vector3{10, 0, 1}},
                                    {{7, 0, 1}, 2, std::nullopt}}) {
        std::optional<NavMeshHit> hit = Navigation::Current().NearestPoint(c.query, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.expected.has_value())
            << c.query.x << ", " << c.query.y << ", " << c.query.z;
        if (hit) {
            EXPECT_TRUE(Near(hit->position, *c.expected));
            EXPECT_NEAR(hit->distance, (*c.expected - c.query).Magnitude(), 1e-5f);
            EXPECT_EQ(hit->surface, surface);
        }
    }
}

// After the turn, the query lies one unit above local (3, 1), inside the second square. If the
// rotation were ignored, the nearest point would be more than 3 away and the limit of 2 would
// reject it.
TEST_F(Island, NearestPointFollowsTheSurfaceObjectAndOnlySurfacesInPlay) {
    surface->transform().SetLocalPosition({0, 2, 0});
    surface->transform().SetLocalEulerAngles({0, 90, 0});  // local +x now points along world -z
    auto hit = Navigation::Current().NearestPoint({1, 3, -3}, 2);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Near(hit->position, {1, 2, -3}));

    // Deactivating the object takes the surface out of Navigation's list, so the same query finds
    // nothing.
    surface->gameObject().SetActive(false);
    EXPECT_FALSE(Navigation::Current().NearestPoint({1, 3, -3}, 2));
}

// The walk goes (3.5, 1), (2, 1.75), (1.75, 2), (1, 3.5), about 3.71 long against 3.54 in a
// straight line. It has two turns because the radius is kept on both passages that meet at the
// inner corner.
TEST_F(Island, AgentWalksRoundTheNotchAtItsSpeedAndStopsAtTheDestination) {
    NavMeshAgent& agent = MakeAgent({3.5f, 0, 1});
    ASSERT_TRUE(agent.SetDestination({1, 0, 3.5f}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_TRUE(Near(agent.destination(), {1, 0, 3.5f}));
    // The straight line crosses the notch, so the first corner is at the inner corner (2, 2),
    // kept a radius away from it along the passage.
    EXPECT_TRUE(Near(agent.steeringTarget(), {2, 0, 1.75f}));
    float total = agent.remainingDistance();
    EXPECT_GT(total, Distance({3.5f, 1}, {1, 3.5f}));

    const float step = agent.speed * driver.frameSeconds();
    int frames = 0;
    // The frame limit ends the loop if the agent never arrives.
    while (agent.hasPath() && frames < 600) {
        float before = agent.remainingDistance();
        driver.Step();
        ++frames;
        ASSERT_TRUE(OnIsland(agent.transform().position()))
            << "left the surface at frame " << frames;
        if (agent.hasPath()) {
            // Remaining distance is measured along the walk, so it falls by a full step even in a
            // frame that turns a corner, where the straight displacement is shorter.
            EXPECT_NEAR(before - agent.remainingDistance(), step, 1e-3f);
            // Below the speed only in frames that turn a corner.
            EXPECT_LE(agent.velocity().Magnitude(), agent.speed + 1e-3f);
            // Each turn bends by about 18 degrees; a step split evenly across one still covers
            // cos(9.2 degrees), about 0.987 of its length, so 0.98 leaves a little room.
            EXPECT_GT(agent.velocity().Magnitude(), agent.speed * 0.98f);
        }
    }
    // The last, partial step takes a whole frame, hence the rounding up. The small subtraction
    // keeps float error from adding a frame when the walk is almost a whole number of steps.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(total / step - 1e-3f)));
    EXPECT_TRUE(Near(agent.transform().position(), {1, 0, 3.5f}));
    // The arrival frame still reports its motion, so one more frame is needed before the velocity
    // reads zero.
    driver.Step();
    EXPECT_EQ(agent.velocity(), Vector3::Zero());
    EXPECT_EQ(agent.remainingDistance(), 0);
    EXPECT_TRUE(Near(agent.steeringTarget(), {1, 0, 3.5f}));
}

// The second destination replaces the first before any frame runs, so the walk is 3 units from (1,
// 1) to (4, 1). At speed 2 that takes 1.5 seconds, within the 2 seconds given.
TEST_F(Island, DestinationsOffTheSurfaceOrOutOfReachEndAtTheNearestReachablePoint) {
    NavMeshAgent& agent = MakeAgent({1, 0, 1});
    ASSERT_TRUE(agent.SetDestination({1, 0, 6}));  // beyond the top edge
    EXPECT_TRUE(Near(agent.destination(), {1, 0, 4}));
    ASSERT_TRUE(agent.SetDestination({11, 0, 1}));  // on the pond island, not connected
    EXPECT_TRUE(Near(agent.destination(), {4, 0, 1}));
    driver.RunSeconds(2);
    EXPECT_TRUE(Near(agent.transform().position(), {4, 0, 1}));
    EXPECT_FALSE(agent.hasPath());
}

// Time spent stopped is not made up later: after release, half a second at speed 2 moves the agent
// exactly one unit, from 0.5 to 1.5.
TEST_F(Island, AStoppedAgentStandsAndKeepsItsWalk) {
    NavMeshAgent& agent = MakeAgent({0.5f, 0, 1});
    ASSERT_TRUE(agent.SetDestination({3.5f, 0, 1}));
    agent.isStopped = true;
    driver.RunFrames(10);
    EXPECT_TRUE(Near(agent.transform().position(), {0.5f, 0, 1}));
    EXPECT_EQ(agent.velocity(), Vector3::Zero());
    EXPECT_NEAR(agent.remainingDistance(), 3, 1e-4f);
    agent.isStopped = false;
    driver.RunSeconds(0.5);
    EXPECT_TRUE(Near(agent.transform().position(), {1.5f, 0, 1}, 1e-3f));
}

// Covers both outcomes of an outside move, then a fresh start from the air.
TEST_F(Island, ALiftedAgentDropsItsWalkAndANudgedOneWalksOn) {
    NavMeshAgent& agent = MakeAgent({0.5f, 0, 1});
    ASSERT_TRUE(agent.SetDestination({3.5f, 0, 1}));
    driver.Step();
    agent.transform().SetPosition({0.5f, 0.1f, 0.5f});  // nudged, within its height
    // From the nudged position the destination is about 3.04 away, so the replanned walk ends
    // after roughly 1.5 seconds.
    driver.RunSeconds(2);
    EXPECT_TRUE(Near(agent.transform().position(), {3.5f, 0, 1}));

    ASSERT_TRUE(agent.SetDestination({0.5f, 0, 1}));
    driver.Step();
    Vector3 held{2, 0.5f, 1.5f};
    agent.transform().SetPosition(held);  // picked up
    driver.RunFrames(5);
    // Exact equality is intended: once the walk is dropped, the agent no longer writes the
    // object's position.
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), Vector3::Zero());

    // The first leg starts at the held position, so the agent slopes down to the ground over about
    // 1.12 units and arrives within the second.
    ASSERT_TRUE(agent.SetDestination({1, 0, 1.5f}));
    driver.RunSeconds(1);
    EXPECT_TRUE(Near(agent.transform().position(), {1, 0, 1.5f}));
}

// The capture has to exist before SetDestination is called to see its warning. The following frame
// checks that a refused destination leaves nothing to walk.
TEST(NavMeshAgent, WithoutASurfaceRefusesADestination) {
    HeadlessDriver driver;
    auto& agent = driver.world().CreateObject("pet").AddComponent<NavMeshAgent>();
    ScopedLogCapture log;
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "NavMeshAgent::SetDestination : pet is not on a walkable surface"));
    driver.Step();
    EXPECT_EQ(agent.transform().position(), Vector3::Zero());
}

// The rock lies between the ray's start and the ground, so an unrestricted cast reports it first
// and the layer mask is needed to reach the ground behind it. The ground is 5 away, which makes
// 4.9 just too short.
TEST_F(Island, RaysOnTheIslandLayerFindTheWalkableGroundOnly) {
    GameObject& rock = driver.world().CreateObject("rock");
    rock.transform().SetLocalPosition({1, 1, 1});
    rock.AddComponent<BoxCollider>();
    Physics& physics = Physics::Current();
    Ray down{{1, 5, 1}, {0, -1, 0}};

    EXPECT_EQ(physics.Raycast(down)->gameObject().name(), "rock");
    auto ground = physics.Raycast(down, kUnlimitedDistance, LayerMask::Only(kIslandLayer));
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->collider, surface);
    EXPECT_TRUE(Near(ground->point, {1, 0, 1}));
    EXPECT_FALSE(physics.Raycast(down, 4.9f, LayerMask::Only(kIslandLayer)));
    EXPECT_FALSE(physics.Raycast({{3, 5, 3}, {0, -1, 0}}, kUnlimitedDistance,
                                 LayerMask::Only(kIslandLayer)));  // over the notch
}

// Counts enter events, so a contact that lasts or is reported twice can be told from a single one.
struct Toucher : Component, TriggerListener {
    int contacts = 0;
    void OnTriggerEnter(Collider&) override { ++contacts; }
};

// The box reaches 0.1 to each side of the object and from its height up to 0.2 above. At height
// -0.05 it straddles the ground, at 0 it rests exactly on it and still counts, and at 0.05 there
// is a gap. At (2.05, 2.05) it reaches back to 1.95 and overlaps the L, touching several squares
// but expecting one contact for the whole surface.
TEST_F(Island, ATriggerBoxStandingOnTheGroundTouchesIt) {
    GameObject& pet = driver.world().CreateObject("pet");
    auto& box = pet.AddComponent<BoxCollider>();
    box.size = {0.2f, 0.2f, 0.2f};
    box.center = {0, 0.1f, 0};
    box.isTrigger = true;
    // Without gravity the box stays where each case puts it.
    pet.AddComponent<Rigidbody>().useGravity = false;
    auto& toucher = pet.AddComponent<Toucher>();
    struct Case {
        Vector3 position;
        bool touching;
    };
    // The box's bottom is at the object's height.
    for (Case c : std::vector<Case>{{{3, -0.05f, 3}, false},  // over the notch
                                    {{1, -0.05f, 1}, true},
                                    {{1, 0, 1}, true},
                                    {{1, 0.05f, 1}, false},
                                    {{2.05f, 0, 2.05f}, true},  // a corner over the inner corner
                                    {{-0.2f, 0, 1}, false}}) {
        toucher.contacts = 0;
        pet.transform().SetLocalPosition(c.position);
        driver.Step();
        // Moving far away ends the contact, so the next case can raise a new enter event instead
        // of continuing the old one.
        pet.transform().SetLocalPosition({50, 50, 50});
        driver.Step();
        EXPECT_EQ(toucher.contacts, c.touching ? 1 : 0) << c.position.x << ", " << c.position.z;
    }
}

// The gap between the columns forces a walk up, across and down, and running it both ways
// exercises left and right turns. With clearance 0.1, the inner corner at (2, 2) becomes (2.1, 2)
// on the passage up the column and (2, 2.1) on the passage into the top square.
TEST(GroundMesh, ShortestWalksTurnTightlyRoundCornersOnEitherHand) {
    // A U: a left column and a right column of three unit squares, joined across the top.
    GroundMesh u;
    std::vector<GroundMesh::Polygon> cells;
    for (float z = 0; z < 3; ++z) {
        cells.push_back(Square(0, z, 1, z + 1));
        cells.push_back(Square(2, z, 3, z + 1));
    }
    cells.push_back(Square(1, 2, 2, 3));
    // An empty text means no cell was left out, which the expected walks depend on.
    ASSERT_EQ(u.Build(cells), "");
    struct Case {
        GroundPoint from;
        GroundPoint to;
        float clearance;
        std::vector<GroundPoint> corners;
    };
    for (const Case& c : std::vector<Case>{
             {{0.5f, 0.5f}, {2.5f, 0.5f}, 0, {{1, 2}, {2, 2}, {2.5f, 0.5f}}},  // turning right
             {{2.5f, 0.5f}, {0.5f, 0.5f}, 0, {{2, 2}, {1, 2}, {0.5f, 0.5f}}},  // turning left
             // Clearance rounds each inner corner with a corner on either passage.
             {{2.5f, 0.5f},
              {0.5f, 0.5f},
              0.1f,
              {{2.1f, 2}, {2, 2.1f}, {1, 2.1f}, {0.9f, 2}, {0.5f, 0.5f}}},
             {{0.2f, 0.5f}, {0.8f, 2.5f}, 0, {{0.8f, 2.5f}}},  // straight up the column
             {{0.5f, 0.5f}, {0.5f, -3}, 0, {{0.5f, 0}}}}) {    // to the nearest point
        std::vector<GroundPoint> path = u.FindPath(c.from, c.to, c.clearance);
        // Stopping here on a wrong count keeps the loop below from indexing past the expected
        // corners.
        ASSERT_EQ(path.size(), c.corners.size());
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_LT(Distance(path[i], c.corners[i]), 1e-4f)
                << "corner " << i << " at " << path[i].x << ", " << path[i].z;
        }
    }
    EXPECT_TRUE(u.FindPath({1.5f, 1}, {0.5f, 0.5f}, 0).empty()) << "starts off the mesh";
}

// The log names polygons by zero-based index, so 1 and 2 are the second and third. The point (5,
// 1) lies inside the arrow's outline, so not finding it shows that the shape was really left out
// and not trimmed or filled.
TEST(NavSurface, LeavesOutPolygonsThatAreNotConvexAndTakesEitherWinding) {
    HeadlessDriver driver;
    GameObject& ground = driver.world().CreateObject("ground");
    auto& surface = ground.AddComponent<NavSurface>();
    ScopedLogCapture log;
    surface.SetPolygons({{{0, 0}, {0, 2}, {2, 2}, {2, 0}},             // clockwise
                         {{4, 0}, {6, 0}, {5, 0.5f}, {6, 2}, {4, 2}},  // an arrow notch
                         {{7, 0}, {8, 0}, {9, 0}}});                   // no area
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "NavSurface::SetPolygons : ground: polygons left out (not convex or "
                             "degenerate): 1, 2"));
    EXPECT_EQ(surface.mesh().polygons().size(), 1u);
    EXPECT_TRUE(surface.mesh().Contains({1, 1}));
    EXPECT_FALSE(surface.mesh().Contains({5, 1}));
}

}  // namespace
}  // namespace pawpair::engine
