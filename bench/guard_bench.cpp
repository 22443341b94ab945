// What a physics-step frame of patrolling guards costs, against the stock library calls that the same
// scene would need without any game code: per guard 10 sight rays, 1 overlap, 1 ground cast, 2 paths
// and 1 force. The scene: a 120 x 60 m floor with 20 x 10 boxes of 2 m, 6 m apart; every guard walks
// between two crossings of the aisles, 12 m and 6 m apart. GuardAlertFrame is the same with the guards
// alerted, as a camera that sees someone at the floor's centre keeps them.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "allocation_counter.h"
#include "app/register_all.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/npc_behavior_tree.h"

namespace {

using engine::Vector3;

constexpr float kFloorX = 120, kFloorZ = 60;  // metres
constexpr int kBoxesX = 20, kBoxesZ = 10;
constexpr float kBoxSize = 2, kPitch = 6;   // metres
const Vector3 kLeg(12, 0, 6);               // from a guard's first crossing to its second
constexpr int kStartsX = 17, kStartsZ = 8;  // crossings from which the second one is on the floor
constexpr float kView = 8;                  // metres
constexpr int kRays = 10;
constexpr float kViewAngle = 90;     // degrees
constexpr float kEyeHeight = 0.08f;  // metres, as the guard templates have it
constexpr int kWarmFrames = 600;     // 12 s: every guard has walked a leg and met its neighbours
const char* const kGuard = "templates/guards/guard";

Vector3 BoxCentre(int i, int j) {
  return {-kFloorX / 2 + kPitch / 2 + kPitch * float(i), kBoxSize / 2,
          -kFloorZ / 2 + kPitch / 2 + kPitch * float(j)};
}

/// Where the k-th guard starts: at a crossing of the aisles, between four boxes. Guards that share a
/// crossing stand side by side, 0.9 m apart, and walk parallel lanes.
Vector3 Start(int k) {
  constexpr int kCrossings = kStartsX * kStartsZ;
  constexpr float kLane = 0.9f;  // metres between neighbours
  const int c = k % kCrossings, slot = (k / kCrossings) % 8;
  const int i = c % kStartsX, j = c / kStartsX;
  const Vector3 crossing(-kFloorX / 2 + kPitch * float(i + 1), 0, -kFloorZ / 2 + kPitch * float(j + 1));
  return crossing + Vector3((float(slot % 4) - 1.5f) * kLane, 0, (float(slot / 4) - 0.5f) * kLane);
}

/// The floor and the boxes as the engine's static colliders; the navigation is baked from them.
void BuildLevel() {
  engine::SceneObject& floor = engine::SceneObject::Create("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.AddComponent<engine::BoxCollider>().setSize({kFloorX, 1, kFloorZ});
  const int cover = engine::LayerMask::NameToLayer("HighCover");
  for (int i = 0; i < kBoxesX; ++i) {
    for (int j = 0; j < kBoxesZ; ++j) {
      engine::SceneObject& box = engine::SceneObject::Create(fmt::format("Box{}_{}", i, j));
      box.setLayer(cover);
      box.transform().setPosition(BoxCentre(i, j));
      box.AddComponent<engine::BoxCollider>().setSize(Vector3(kBoxSize));
    }
  }
}

engine::LayerMask FloorLayers() { return engine::LayerMask::GetMask({"Default"}); }
engine::LayerMask ObstacleLayers() { return engine::LayerMask::GetMask({"HighCover"}); }

/// A fresh world on the game's content.
void OpenWorld() {
  app::RegisterAll();
  engine::World::Reset();
  engine::Log::SetEchoToStandardError(false);
  engine::Content::Open(DUSKVANE_SOURCE_DIR "/content");
  engine::NavMesh::setAutoBakeOnSceneLoad(false);
  BuildLevel();
}

void CloseWorld() {
  engine::World::Reset();
  engine::Content::Close();
  engine::Log::SetEchoToStandardError(true);
}

/// Resolves "Name" to the scene object of that name among the route points.
class PointResolver : public engine::ReferenceResolver {
 public:
  std::unordered_map<std::string, engine::ObjectHandle> points;
  engine::ObjectHandle Resolve(const engine::Node& stored, const engine::RefTarget&) override {
    return points.at(stored.AsString());
  }
  engine::Node Store(engine::ObjectHandle) override { return engine::Node::Null(); }
};

/// Under callgrind (`--instr-atstart=no`), counts five warm frames alone: ten frames fill the simulated
/// caches, then the counts start afresh, and the five frames' counts are written out as one part. Run
/// outside callgrind, it does nothing.
template <typename Frame>
void CountUnderCallgrind(Frame&& frame) {
#ifdef CALLGRIND_START_INSTRUMENTATION
  if (!RUNNING_ON_VALGRIND) return;
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < 10; ++i) frame();
  CALLGRIND_ZERO_STATS;
  for (int i = 0; i < 5; ++i) frame();
  CALLGRIND_DUMP_STATS;
  CALLGRIND_STOP_INSTRUMENTATION;
#else
  (void)frame;
#endif
}

/// The guards' frames; with `alert`, a camera keeps writing a last known position at the floor's centre
/// before every frame, so that the guards within reach go to look and search there.
void GuardFrames(benchmark::State& state, bool alert) {
  OpenWorld();
  if (!engine::NavMesh::Bake(FloorLayers(), ObstacleLayers())) {
    state.SkipWithError("no navigation");
    return;
  }
  const engine::Template* guardTemplate = engine::Content::FindTemplate(kGuard);
  if (!guardTemplate) {
    state.SkipWithError("no guard template");
    return;
  }
  PointResolver resolver;
  BehaviorTreeDataSO* blackboard = nullptr;
  for (int k = 0; k < int(state.range(0)); ++k) {
    const std::string a = fmt::format("A{}", k), b = fmt::format("B{}", k);
    for (const auto& [name, at] : {std::pair{a, Start(k)}, std::pair{b, Start(k) + kLeg}}) {
      engine::SceneObject& point = engine::SceneObject::Create(name);
      point.transform().setPosition(at);
      resolver.points[name] = point.transform().handle();
    }
    engine::SceneObject& guard = engine::Instantiate(*guardTemplate);
    // The body left the guard when it was made: both go to the first crossing.
    guard.GetComponent<CharacterMovementController>()->RB()->transform().setPosition(Start(k));
    guard.transform().setPosition(Start(k));
    engine::ReadFields(
        *guard.GetComponent<NPCBehaviorTree>(),
        engine::ParseYaml(fmt::format("m_DetectRadius: {}\nm_PatrolBehaviours: [{{patrolMovementType: Walk, "
                                      "patrolPoint: {}}}, {{patrolMovementType: Walk, patrolPoint: {}}}]",
                                      kView, a, b),
                          "route.yaml"),
        &resolver);
    blackboard = guard.GetComponent<NPCBehaviorTree>()->sharedData();
  }
  auto frame = [&] {
    if (alert && blackboard) blackboard->SetSharedValue(GuardBlackboard::k_LastKnownPosition, Vector3(0));
    engine::World::Frame(engine::Time::kPhysicsStep);
  };
  for (int i = 0; i < kWarmFrames; ++i) frame();
  CountUnderCallgrind(frame);
  const uint64_t allocations = bench::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(double(bench::AllocationCount() - allocations) / double(state.iterations()));
  if (engine::Log::ErrorCount() > 0) state.SkipWithError("the frames logged errors");
  CloseWorld();
}

void GuardFrame(benchmark::State& state) { GuardFrames(state, false); }
void GuardAlertFrame(benchmark::State& state) { GuardFrames(state, true); }

/// The same scene in the physics library alone: the level, and the guards as capsules.
class StockScene {
 public:
  static constexpr int kLevelGroup = 1, kGuardGroup = 2, kPlayerGroup = 4;

  explicit StockScene(int guards) {
    m_World.setGravity({0, -9.81f, 0});
    AddStatic(m_FloorShape, {0, -0.5f, 0});
    for (int i = 0; i < kBoxesX; ++i)
      for (int j = 0; j < kBoxesZ; ++j) AddStatic(m_BoxShape, BoxCentre(i, j));
    for (int k = 0; k < guards; ++k) {
      const Vector3 at = Start(k) + Vector3(0, 0.9f, 0);
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &m_Capsule, btVector3(0, 0, 0));
      info.m_startWorldTransform.setOrigin({at.x, at.y, at.z});
      info.m_friction = 0;
      auto body = std::make_unique<btRigidBody>(info);
      body->setAngularFactor(0);
      body->setActivationState(DISABLE_DEACTIVATION);
      m_World.addRigidBody(body.get(), kGuardGroup, kLevelGroup | kGuardGroup);
      m_Guards.push_back({std::move(body), Start(k) + kLeg});
    }
    m_Eye.setCollisionShape(&m_ViewSphere);
  }
  ~StockScene() {
    for (Guard& guard : m_Guards) m_World.removeRigidBody(guard.body.get());
    for (auto& object : m_Statics) m_World.removeCollisionObject(object.get());
  }

  /// One physics step: every guard's calls, then the world's step.
  void Step(const dtNavMeshQuery& query) {
    for (Guard& guard : m_Guards) {
      const btVector3 origin = guard.body->getWorldTransform().getOrigin();
      const Vector3 feet(origin.x(), origin.y() - 0.9f, origin.z());
      const btVector3 eye(feet.x, feet.y + kEyeHeight, feet.z);
      float seen = 0;
      for (int r = 0; r < kRays; ++r) {
        const float a = glm::radians(-kViewAngle / 2 + kViewAngle / float(kRays - 1) * float(r));
        const btVector3 end = eye + btVector3(std::sin(a), 0, std::cos(a)) * kView;
        btCollisionWorld::ClosestRayResultCallback ray(eye, end);
        ray.m_collisionFilterMask = kLevelGroup;
        m_World.rayTest(eye, end, ray);
        seen += ray.m_closestHitFraction;
      }
      m_Eye.getWorldTransform().setOrigin(eye);
      Overlaps overlaps;
      m_World.contactTest(&m_Eye, overlaps);
      btTransform from, to;
      from.setIdentity();
      to.setIdentity();
      from.setOrigin({feet.x, feet.y + 0.3f, feet.z});
      to.setOrigin({feet.x, feet.y + 0.1f, feet.z});
      btCollisionWorld::ClosestConvexResultCallback ground(from.getOrigin(), to.getOrigin());
      ground.m_collisionFilterMask = kLevelGroup;
      m_World.convexSweepTest(&m_FootSphere, from, to, ground);
      Vector3 corner = guard.target;
      for (int p = 0; p < 2; ++p) corner = Path(query, feet, guard.target);
      Vector3 push = corner - feet;
      push.y = 0;
      const float length = glm::length(push);
      if (length > 1e-5f) push /= length;
      guard.body->applyCentralForce(btVector3(push.x, 0, push.z) * 100);
      benchmark::DoNotOptimize(seen);
      benchmark::DoNotOptimize(overlaps.count);
      benchmark::DoNotOptimize(ground.m_closestHitFraction);
    }
    m_World.stepSimulation(engine::Time::kPhysicsStep, 0);
  }

 private:
  struct Guard {
    std::unique_ptr<btRigidBody> body;
    Vector3 target;
  };
  struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps() { m_collisionFilterMask = kPlayerGroup; }  // the guards look for the player: there is none
    int count = 0;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      ++count;
      return 0;
    }
  };

  void AddStatic(btCollisionShape& shape, const Vector3& at) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&shape);
    object->getWorldTransform().setOrigin({at.x, at.y, at.z});
    m_World.addCollisionObject(object.get(), kLevelGroup, kGuardGroup | kLevelGroup);
    m_Statics.push_back(std::move(object));
  }

  /// A path by the navigation library's stock calls; answers its second corner.
  Vector3 Path(const dtNavMeshQuery& query, const Vector3& from, const Vector3& to) {
    const float extents[3] = {1, 2, 1};
    dtPolyRef start = 0, end = 0;
    float startPoint[3], endPoint[3];
    query.findNearestPoly(&from.x, extents, &m_Filter, &start, startPoint);
    query.findNearestPoly(&to.x, extents, &m_Filter, &end, endPoint);
    int polygons = 0, corners = 0;
    query.findPath(start, end, startPoint, endPoint, &m_Filter, m_Polygons, &polygons, kMaxPolygons);
    query.findStraightPath(startPoint, endPoint, m_Polygons, polygons, m_Corners, nullptr, nullptr, &corners,
                           kMaxCorners);
    return corners >= 2 ? Vector3(m_Corners[3], m_Corners[4], m_Corners[5]) : to;
  }

  static constexpr int kMaxPolygons = 512, kMaxCorners = 256;
  btDefaultCollisionConfiguration m_Configuration;
  btCollisionDispatcher m_Dispatcher{&m_Configuration};
  btDbvtBroadphase m_Broadphase;
  btSequentialImpulseConstraintSolver m_Solver;
  btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
  btBoxShape m_FloorShape{btVector3(kFloorX / 2, 0.5f, kFloorZ / 2)};
  btBoxShape m_BoxShape{btVector3(kBoxSize / 2, kBoxSize / 2, kBoxSize / 2)};
  btCapsuleShape m_Capsule{0.3f, 1.2f};
  btSphereShape m_ViewSphere{kView};
  btSphereShape m_FootSphere{0.2f};
  btCollisionObject m_Eye;
  std::vector<std::unique_ptr<btCollisionObject>> m_Statics;
  std::vector<Guard> m_Guards;
  dtQueryFilter m_Filter;
  dtPolyRef m_Polygons[kMaxPolygons];
  float m_Corners[kMaxCorners * 3];
};

void StockGuardCalls(benchmark::State& state) {
  OpenWorld();
  std::shared_ptr<engine::BakedNavMesh> navigation = engine::BakeNavMesh(FloorLayers(), ObstacleLayers());
  if (!navigation) {
    state.SkipWithError("no navigation");
    return;
  }
  {
    StockScene scene(int(state.range(0)));
    for (int i = 0; i < kWarmFrames; ++i) scene.Step(*navigation->query);
    const uint64_t allocations = bench::AllocationCount();
    for (auto _ : state) scene.Step(*navigation->query);
    state.counters["allocs/frame"] =
        benchmark::Counter(double(bench::AllocationCount() - allocations) / double(state.iterations()));
  }
  CloseWorld();
}

}  // namespace

BENCHMARK(GuardFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(GuardAlertFrame)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(StockGuardCalls)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
