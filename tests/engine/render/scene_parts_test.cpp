// Parts of the renderer that need no graphics: particles over time, meshes, materials from content.

#include <gtest/gtest.h>

#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "support/world.h"

namespace {

using engine::Vector3;

class ParticleTest : public testing_support::WorldTest {};

// With a rate of 0 the single burst at time 0 is the only source of particles, so the counts are
// exact.
TEST_F(ParticleTest, ABurstLivesItsLifetimeThenTheStopCallbackRunsOnce) {
  engine::SceneObject& object = engine::SceneObject::Create("Hit");
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.setLoop(false);
  particles.setDuration(0.1f);
  particles.setRateOverTime(0);
  particles.setStartLifetime(0.5f);
  particles.setGravityModifier(1);
  particles.setBursts({{0, 12}});
  particles.setStopAction(engine::ParticleSystemStopAction::Callback);
  int stops = 0;
  particles.onStopped.Subscribe(&object, [&](engine::ParticleSystem&) { ++stops; });
  particles.Play();
  // Two frames are about 0.03 seconds, inside both the 0.1 second duration and the 0.5 second
  // lifetime.
  Frames(2);
  EXPECT_EQ(particles.particleCount(), 12);
  EXPECT_TRUE(particles.isPlaying());
  Frames(40);  // two thirds of a second: every particle has died
  EXPECT_EQ(particles.particleCount(), 0);
  EXPECT_TRUE(particles.isStopped());
  EXPECT_EQ(stops, 1);
  particles.Play();
  // No frame runs between Play and Stop, so the callback has to come from within Stop for the
  // count to reach 2.
  particles.Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(stops, 2) << "stopping with a clear ends the system at once";
}

TEST(MeshTest, NormalsFollowTheWindingAndCombinationPlacesEachPart) {
  auto triangle = engine::Mesh::Create("Triangle");
  triangle->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});  // clockwise seen from -z
  triangle->SetTriangles({0, 1, 2});
  triangle->RecalculateNormals();
  // The normal is the cross product of the edges from the first vertex: (0, 1, 0) × (1, 0, 0) =
  // (0, 0, -1). Swapping two indices would flip it.
  EXPECT_NEAR(triangle->normals()[0].z, -1, 1e-6f);

  const engine::Mesh::CombineInstance parts[] = {
      {engine::Mesh::Cube(), 0, glm::translate(engine::Matrix4(1.0f), Vector3(-2, 0, 0))},
      {engine::Mesh::Cube(), 0, glm::translate(engine::Matrix4(1.0f), Vector3(2, 0, 0))}};
  auto combined = engine::Mesh::Create("Walls");
  combined->CombineMeshes(parts);
  // Each cube brings 24 vertices, four per face so that faces keep their own normals, and 36
  // indices. Two cubes make 48 and 72, merged into one submesh.
  EXPECT_EQ(combined->vertexCount(), 48);
  EXPECT_EQ(combined->subMeshCount(), 1);
  EXPECT_EQ(combined->triangles().size(), 72u);
  // A cube reaches 0.5 from its centre, so parts moved to x = -2 and x = 2 span -2.5 to 2.5.
  EXPECT_NEAR(combined->bounds().min().x, -2.5f, 1e-5f);
  EXPECT_NEAR(combined->bounds().max().x, 2.5f, 1e-5f);
  // Three vertices allow indices 0 to 2; 7 is refused when the triangles are set, not when they
  // are drawn.
  EXPECT_THROW(triangle->SetTriangles({0, 1, 7}), std::out_of_range);
}

TEST(MaterialTest, ContentSetsShaderColourAndFloatsAndAnInstanceCopiesThem) {
  const engine::Node node = engine::ParseYaml(
      "m_Shader: lit\nm_Color: [0.2, 0.4, 0.6]\nm_Floats: {_CamouflageValue: 0.5, _Width: 12}\n",
      "wall.yaml");
  auto material = engine::Material::Create();
  engine::ReadFields(*material, node);
  engine::Assets::AfterLoad(*material);
  // The content lists three numbers, and the alpha left out becomes 1.
  EXPECT_EQ(material->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_FLOAT_EQ(material->GetFloat("_Width"), 12);
  auto copy = engine::Material::Copy(*material);
  copy->SetFloat("_CamouflageValue", 1);
  EXPECT_FLOAT_EQ(material->GetFloat("_CamouflageValue"), 0.5f);
  // The hash takes in the float values, so one changed float is enough to tell the copy from its
  // source.
  EXPECT_EQ(copy->StateHash() == material->StateHash(), false);
  // A field the material does not know is an error, so a misspelt name in content cannot pass
  // unnoticed.
  EXPECT_THROW(engine::ReadFields(*material, engine::ParseYaml("m_Shine: 1\n", "bad.yaml")),
               engine::ContentError);
}

}  // namespace
