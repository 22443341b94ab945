// Bezier curves: the frames of their segments, their length, points spread along them, the line that
// draws them and the loft that sweeps a profile along them, placed from content.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "framework/paths/bezier.h"
#include "framework/paths/bezier_geometry.h"
#include "framework/paths/content_fixture.h"
#include "framework/paths/poly_path.h"

namespace {

using engine::Matrix4;
using engine::SceneObject;
using engine::Vector3;
using TarnwickGames::Bezier;
using TarnwickGames::BezierLineRenderer;
using TarnwickGames::BezierLoft;

// Compares Bezier curves, and the line and loft built from them, with positions and counts that
// can be worked out by hand. Curves come from scenes loaded as content or are put together in
// code, where Even makes points whose segments have exact known lengths. A frame on the curve is a
// matrix: column 3 holds the position, which PositionOf reads, column 1 points up and column 2
// points along the curve. Components with autoUpdate do their work during a frame, so those tests
// step one before reading, while later loft builds are requested directly through GenerateMesh.
Vector3 PositionOf(const Matrix4& frame) { return Vector3(frame[3]); }

/// A point whose handles lie on the z axis a third of `spacing` behind and ahead of it, so that the
/// segments between such points run straight and at an even pace.
Bezier::Point Even(float z, float spacing) {
  Bezier::Point point;
  point.position = {0, 0, z};
  // Handles at thirds space the four control values of a segment evenly: from 0 with spacing 3
  // they are 0, 1, 2 and 3, so parameter 0.5 gives exactly 1.5.
  point.inTangentHandle = {0, 0, z - spacing / 3};
  // The twist points sit one unit above their handles, which gives the frames an up direction of
  // +y.
  point.inTangentTwistHandle = point.inTangentHandle + Vector3(0, 1, 0);
  point.outTangentHandle = {0, 0, z + spacing / 3};
  point.outTangentTwistHandle = point.outTangentHandle + Vector3(0, 1, 0);
  return point;
}

class BezierTest : public paths_test::ContentTest {
 protected:
  // Expects the named object to exist and to carry a Bezier; the reference points into the scene
  // and is good while that object lives.
  Bezier& Curve(const char* name) { return *SceneObject::Find(name)->GetComponent<Bezier>(); }
};

TEST_F(BezierTest, TheLineListsEverySegmentsPointsAndClosesWithALoopedCurve) {
  LoadScene(
      "  - name: New\n"
      "    components:\n"
      "      - type: TarnwickGames.Bezier\n"
      "      - type: LineRenderer\n"
      "      - {type: TarnwickGames.BezierLineRenderer, autoUpdate: true}\n"
      "  - name: Ring\n"
      "    components:\n"
      "      - type: TarnwickGames.Bezier\n"
      "        loop: true\n"
      "        controlPoints:\n"
      "          - {position: [0, 0, 0], inTangentHandle: [-1, 0, 0], outTangentHandle: [1, 0, 0]}\n"
      "          - {position: [4, 0, 0], inTangentHandle: [3, 0, 0], outTangentHandle: [5, 0, 0]}\n"
      "          - {position: [2, 0, 4], inTangentHandle: [3, 0, 4], outTangentHandle: [1, 0, 4]}\n"
      "      - type: LineRenderer\n"
      "      - {type: TarnwickGames.BezierLineRenderer, autoUpdate: true}\n");
  Frames(1);
  const auto& fresh = SceneObject::Find("New")->GetComponent<engine::LineRenderer>()->positions();
  // One segment cut into 20 steps has 21 points, both ends included.
  ASSERT_EQ(fresh.size(), 21u);
  for (int k = 0; k <= 20; ++k) {
    // The default handles do not give an even pace, so the expected points come from the curve
    // formula at the same parameter instead of from equal distances.
    const Vector3 expected =
        Bezier::BezierPathCalculation({0, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 0, 1}, k / 20.0f);
    EXPECT_LT(glm::distance(fresh[size_t(k)], expected), 1e-6f) << k;
  }
  EXPECT_EQ(fresh.back(), Vector3(0, 0, 1));

  const engine::LineRenderer& ring = *SceneObject::Find("Ring")->GetComponent<engine::LineRenderer>();
  // Three points in a loop make three segments, and 3 * 21 = 63 because points shared by
  // neighbouring segments are not merged.
  ASSERT_EQ(ring.positions().size(), 63u);
  EXPECT_TRUE(ring.loop());
  EXPECT_FALSE(ring.useWorldSpace());
  EXPECT_EQ(ring.positions()[20], ring.positions()[21]) << "where two segments meet is listed twice";
  EXPECT_EQ(ring.positions()[62], Vector3(0, 0, 0)) << "the third segment ends at the first point";
  // The last step shows the direction of arrival. Coming from the handle at x = -1, x has to grow
  // towards 0; the out-tangent handle at x = 1 would make it shrink.
  const Vector3 arriving = ring.positions()[62] - ring.positions()[61];
  EXPECT_GT(arriving.x, 0) << "arriving from the first point's in-tangent handle, on its -x side";
}

TEST_F(BezierTest, SegmentsExistBetweenNeighboursAndForTheLoopsClosingOne) {
  LoadScene(
      "  - name: Rail\n"
      "    position: [10, 0, 0]\n"
      "    components:\n"
      "      - type: TarnwickGames.Bezier\n"
      "        controlPoints: [{position: [0, 0, 0]}, {position: [0, 0, 3]}]\n");
  Bezier& curve = Curve("Rail");
  // Replaces the authored points with evenly paced ones; what remains of the scene's part is the
  // object placed at x = 10.
  curve.controlPoints = {Even(0, 3), Even(3, 3)};
  struct Case {
    bool loop;
    int index;
    bool exists;
  };
  // Two points have one segment, index 0. A loop adds index 1, from the last point back to the
  // first, and index 2 is then the first one missing.
  for (const Case c : {Case{false, 0, true}, Case{false, 1, false}, Case{false, -1, false},
                       Case{true, 1, true}, Case{true, 2, false}}) {
    curve.loop = c.loop;
    // Starts as something other than the identity, so a call that left its output untouched would
    // be noticed.
    Matrix4 frame(2.0f);
    EXPECT_EQ(curve.LocalEvaluate(c.index, 0.5f, frame), c.exists) << c.index << " loop " << c.loop;
    if (!c.exists) {
      EXPECT_EQ(frame, Matrix4(1.0f)) << "a missing segment gives the identity";
    }
  }
  curve.loop = false;
  Matrix4 local, world;
  ASSERT_TRUE(curve.LocalEvaluate(0, 0.5f, local));
  EXPECT_LT(glm::distance(PositionOf(local), Vector3(0, 0, 1.5f)), 1e-5f);
  EXPECT_LT(glm::distance(Vector3(local[2]), Vector3(0, 0, 1)), 1e-5f) << "the frame looks along the curve";
  EXPECT_LT(glm::distance(Vector3(local[1]), Vector3(0, 1, 0)), 1e-5f) << "up towards the twist points";
  // Evaluate applies the object's matrix to the local frame, so (0, 0, 1.5) becomes (10, 0, 1.5).
  ASSERT_TRUE(curve.Evaluate(0, 0.5f, world));
  EXPECT_LT(glm::distance(PositionOf(world), Vector3(10, 0, 1.5f)), 1e-5f);
  // A failed call still writes its output: the identity placed by the object. The returned bool is
  // what tells a real frame from this one.
  EXPECT_FALSE(curve.Evaluate(1, 0.5f, world));
  EXPECT_EQ(PositionOf(world), Vector3(10, 0, 0)) << "the object's own matrix";
}

TEST_F(BezierTest, LengthsAreMeasuredByChordsAndPointsSpreadByLength) {
  Bezier& curve = SceneObject::Create("Rail").AddComponent<Bezier>();
  // Two straight segments of length 2, from z = 0 to z = 4.
  curve.controlPoints = {Even(0, 2), Even(2, 2), Even(4, 2)};
  struct Case {
    int res;
    float length;
  };
  // On a straight curve the chords add up to the exact length at resolutions 1, 7 and 50 alike. A
  // resolution of zero or less measures nothing and gives 0.
  for (const Case c : {Case{1, 4}, Case{7, 4}, Case{50, 4}, Case{0, 0}, Case{-2, 0}})
    EXPECT_NEAR(curve.GetApproximateLength(c.res), c.length, 1e-5f) << "res " << c.res;
  curve.loop = true;
  EXPECT_NEAR(curve.GetApproximateLength(10), 4, 1e-5f) << "the closing segment is not measured";
  curve.loop = false;

  // Four points over a length of 4 stand for a stretch of 1 apiece and sit in its middle, so
  // neither end of the curve receives a point.
  const std::vector<Matrix4> points = curve.GetPoints(4, 10);
  ASSERT_EQ(points.size(), 4u);
  const float expected[] = {0.5f, 1.5f, 2.5f, 3.5f};  // the middle of each quarter
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(PositionOf(points[i]).z, expected[i], 1e-4f) << i;
  EXPECT_TRUE(curve.GetPoints(0, 10).empty());

  // A single point has no segment to measure, and neither has an empty list, so both give a length
  // of 0.
  curve.controlPoints.resize(1);
  EXPECT_EQ(curve.GetApproximateLength(10), 0);
  curve.controlPoints.clear();
  EXPECT_EQ(curve.GetApproximateLength(10), 0);
  // The requested number of matrices is still returned, filled with the identity, so code that
  // indexes by the count it asked for stays in range.
  EXPECT_EQ(curve.GetPoints(2, 10), (std::vector<Matrix4>{Matrix4(1.0f), Matrix4(1.0f)}))
      << "an empty curve holds no point";
}

TEST_F(BezierTest, TheLoftSweepsItsProfileIntoRingsOfQuads) {
  LoadScene(
      "  - name: Profile\n"
      "    components:\n"
      "      - {type: PolyPath, points: [{position: [0, 0, 5]}, {position: [1, 0, 5]}]}\n"
      "  - name: Rail\n"
      "    components:\n"
      "      - type: TarnwickGames.Bezier\n"
      "      - type: MeshFilter\n"
      "      - type: MeshRenderer\n"
      "      - type: TarnwickGames.BezierLoft\n"
      "        autoUpdate: true\n");
  BezierLoft& loft = *SceneObject::Find("Rail")->GetComponent<BezierLoft>();
  Frames(1);
  const auto mesh = SceneObject::Find("Rail")->GetComponent<engine::MeshFilter>()->sharedMesh();
  ASSERT_NE(mesh, nullptr) << "built in the frame";
  EXPECT_EQ(mesh->vertexCount(), 21 * 3) << "21 rings of the two points and the first again";
  // 21 rings leave 20 gaps, and a quad takes two triangles of three indices: 20 * 2 * 3 = 120.
  EXPECT_EQ(mesh->triangles().size(), 20u * 2 * 3) << "20 quads, the closing edge left open";
  EXPECT_EQ(mesh->vertices()[1], Vector3(1, 1, 0)) << "the profile's x and y on the first ring";

  // A ring holds the two profile points and the first again, 3 vertices, or 5 once the offset copy
  // adds two more. The edges number 2 or 4, and the last one is left out unless close is set. At
  // two triangles an edge that gives 2 and 4 for the short ring, 6 and 8 for the long one.
  struct Case {
    bool duplicationClose, close;
    int ringVertices, trianglesPerRing;
  };
  loft.profilePath = SceneObject::Find("Profile")->GetComponent<PolyPath>();
  loft.thickness = 0.1f;
  for (const Case c :
       {Case{false, false, 3, 2}, Case{false, true, 3, 4}, Case{true, false, 5, 6}, Case{true, true, 5, 8}}) {
    loft.duplicationClose = c.duplicationClose;
    loft.close = c.close;
    const auto built = loft.GenerateMesh();
    // A rebuild refills the existing mesh, so the pointer taken from the filter earlier also shows
    // the new content.
    EXPECT_EQ(built, mesh) << "one mesh for the loft's life";
    EXPECT_EQ(built->vertexCount(), 21 * c.ringVertices);
    EXPECT_EQ(built->triangles().size(), size_t(20 * c.trianglesPerRing * 3));
  }
  EXPECT_EQ(loft.profile, (std::vector<engine::Vector2>{{0, 0}, {1, 0}})) << "the path's x and y, z dropped";
  // The mesh still holds the last row, with rings of five. The path runs along (1, 0), a quarter
  // turn anticlockwise gives (0, 1), and the thickness of 0.1 scales that to the offset of (0,
  // 0.1).
  const std::vector<Vector3> firstRing(mesh->vertices().begin(), mesh->vertices().begin() + 5);
  EXPECT_EQ(firstRing, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 0.1f, 0}, {0, 0.1f, 0}, {0, 0, 0}}))
      << "the profile, then its offset a quarter turn anticlockwise, in reverse";

  // The path has to go first, because while it is set a build overwrites profile with the path's
  // points.
  loft.profilePath = {};
  loft.profile = {{0, 0}};
  EXPECT_EQ(loft.GenerateMesh(), mesh) << "one point: the last mesh built";
  // The refused build leaves the old content in place, still with five vertices to a ring.
  EXPECT_EQ(mesh->vertexCount(), 21 * 5);
  BezierLoft& bare = SceneObject::Create("Bare").AddComponent<BezierLoft>();
  bare.profile = {{0, 0}};
  EXPECT_EQ(bare.GenerateMesh(), nullptr) << "nothing before a first build";
}

TEST_F(BezierTest, ALoftOfNoRingsOrOneLoopedPointStillHasFiniteCoordinates) {
  SceneObject& object = SceneObject::Create("Rail");
  Bezier& curve = object.AddComponent<Bezier>();
  BezierLoft& loft = object.AddComponent<BezierLoft>();
  struct Case {
    int subCount;
    size_t points;
    bool loop;
    int vertices;
  };
  // A subCount of 0 or -3 still gives two rings, the fewest that can be joined into a surface. One
  // looped point forms a segment onto itself and gives four rings of no length, and a curve
  // without points gives an empty mesh.
  for (const Case c :
       {Case{0, 2, false, 2 * 3}, Case{-3, 2, false, 2 * 3}, Case{4, 1, true, 4 * 3}, Case{4, 0, true, 0}}) {
    loft.subCount = c.subCount;
    curve.controlPoints.assign(c.points, Bezier::Point{});
    // Default points coincide, so the second is moved to give the curve a length in the two-point
    // rows.
    if (c.points == 2) curve.controlPoints[1].position = {0, 0, 1};
    curve.loop = c.loop;
    const auto mesh = loft.GenerateMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), c.vertices) << "subCount " << c.subCount << ", points " << c.points;
    // A curve of zero length or a sweep with hardly any rings is where a division by zero would
    // show up, as NaN or infinity in the coordinates.
    for (const engine::Vector2& uv : mesh->uv()) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
  }
}

}  // namespace
