#include "playthrough/level_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "engine/canvas/interface.h"
#include "engine/canvas/selectable.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/win_checker.h"
#include "gameplay/player/player_character_controller.h"

namespace testing_support {
namespace {

using engine::Vector2;
using engine::Vector3;

// Where the finger goes down, and how far a full push drags it: the lower middle of a 540-wide screen.
constexpr float kPressX = 270, kPressY = 260, kFullDrag = 150;
// What a guard's cone shows on screen: how far and how wide it looks (a little more, to be safe).
constexpr float kSightRadius = 6.8f, kSightHalfAngle = 52;
// Closer than this, the player's weapon reaches a guard and strikes by itself.
constexpr float kStrikeReach = 1.1f;
constexpr int kTick = 4;  // frames between looks

std::string Escaped(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ';');
  return text;
}

Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }

float Distance(const Vector3& a, const Vector3& b) { return glm::length(Flat(a) - Flat(b)); }

Vector2 Unit(Vector2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector2(0);
}

struct Scene {
  CustomLevelController* level = nullptr;
  PlayerCharacterController* player = nullptr;
  std::vector<NPCCharacterController*> guards;  // alive ones
  const WinChecker* exit = nullptr;
  std::vector<const engine::Collider*> covers;
};

Scene Look() {
  Scene scene;
  for (auto* level : engine::SceneObject::FindObjectsOfType<CustomLevelController>()) {
    scene.level = level;
    break;
  }
  if (!scene.level) return scene;
  for (auto* player : engine::SceneObject::FindObjectsOfType<PlayerCharacterController>())
    scene.player = player;
  for (auto* guard : engine::SceneObject::FindObjectsOfType<NPCCharacterController>())
    if (!guard->IsDead()) scene.guards.push_back(guard);
  for (auto* exit : engine::SceneObject::FindObjectsOfType<WinChecker>()) scene.exit = exit;
  const int low = engine::Layers::NameToLayer("LowCover"), high = engine::Layers::NameToLayer("HighCover");
  for (auto* collider : engine::SceneObject::FindObjectsOfType<engine::Collider>()) {
    const int layer = collider->sceneObject().layer();
    if ((layer == low || layer == high) && !collider->isTrigger()) scene.covers.push_back(collider);
  }
  return scene;
}

/// Whether a guard standing where it stands would see a standing player at `at`: inside its cone and
/// not behind a high cover.
bool Sees(const NPCCharacterController& guard, const Vector3& at) {
  const Vector3 eye = guard.transform().position() + Vector3(0, 1.2f, 0);
  Vector3 toward = at + Vector3(0, 1.2f, 0) - eye;
  toward.y = 0;
  const float distance = glm::length(toward);
  if (distance > kSightRadius) return false;
  if (distance < 0.6f) return true;
  const Vector2 facing = Unit(Flat(guard.transform().forward()));
  const float cosine = glm::dot(facing, Flat(toward) / distance);
  if (cosine < std::cos(glm::radians(kSightHalfAngle))) return false;
  static const int walls = 1 << engine::Layers::NameToLayer("HighCover");
  return !engine::Physics::Raycast(eye, toward / distance, distance, walls,
                                   engine::QueryTriggerInteraction::Ignore);
}

const engine::Collider* NearestCover(const Scene& scene, const Vector3& at) {
  const engine::Collider* cover = nullptr;
  float nearest = 1e9f;
  for (const engine::Collider* candidate : scene.covers) {
    const float distance = Distance(candidate->ClosestPoint(at), at);
    if (distance < nearest) nearest = distance, cover = candidate;
  }
  return cover;
}

/// The next corner of the way from `from` to `to` on the level's floor, or `to` itself.
Vector3 Toward(const Vector3& from, const Vector3& to) {
  engine::NavMeshPath path;
  if (!engine::NavMesh::CalculatePath(from, to, path) || path.corners().size() < 2) return to;
  for (const Vector3& corner : path.corners())
    if (Distance(corner, from) > 0.35f) return corner;
  return to;
}

}  // namespace

LevelPlayer::LevelPlayer(Options options) : m_Options(std::move(options)) {}

std::string LevelPlayer::Wait(int frames) {
  m_Record.frames += frames;
  return fmt::format("wait {}\n", frames);
}

std::string LevelPlayer::Lift(int frames) {
  std::string lines = m_Pressed ? "release\n" : "";
  m_Pressed = false;
  return lines + Wait(frames);
}

std::string LevelPlayer::Steer(Vector2 direction, int frames) {
  std::string lines;
  // The finger rests a frame where it went down before it drags, as a finger does.
  if (!m_Pressed) lines += fmt::format("press {} {}\n", kPressX, kPressY) + Wait(1);
  m_Pressed = true;
  const Vector2 drag = direction * kFullDrag;
  lines += fmt::format("move {:.1f} {:.1f}\n", kPressX + drag.x, kPressY + drag.y);
  return lines + Wait(frames);
}

std::string LevelPlayer::Tap(const std::string& path) {
  m_Record.frames += 2;
  return Lift(0) + "tap " + path + "\n";
}

std::optional<std::string> LevelPlayer::TapPanelButton() {
  std::vector<engine::SceneObject*> shown;
  for (auto* button : engine::SceneObject::FindObjectsOfType<engine::Button>()) {
    engine::SceneObject& object = button->sceneObject();
    if (object.HierarchyPath().rfind("Screens/", 0) != 0 || !button->IsInteractable()) continue;
    const std::optional<engine::InterfaceElement> element = engine::Interface::Describe(object);
    if (element && element->visible) shown.push_back(&object);
  }
  if (shown.empty()) return std::nullopt;
  for (const std::string& name : m_Options.buttonOrder)
    for (engine::SceneObject* object : shown)
      if (object->name() == name) return Tap(object->Path());
  return Tap(shown.front()->Path());
}

void LevelPlayer::NoteLevelEnd() {
  const Scene scene = Look();
  if (!scene.level || !scene.level->HasEnded()) return;
  const std::string name = scene.level->sceneObject().name();
  const std::string key = name + "#" + std::to_string(m_LevelAttempts);
  if (m_EndedLevel == key) return;
  m_EndedLevel = key;
  (scene.level->IsVictory() ? m_Record.won : m_Record.lost).push_back(name);
}

std::string LevelPlayer::Next() {
  // With DUSKVANE_PLAYER_SHOTS set to a folder, a screenshot every second of play goes there.
  static const char* shots = std::getenv("DUSKVANE_PLAYER_SHOTS");
  std::string shot;
  if (shots && m_Record.frames / 60 != m_LastShot) {
    m_LastShot = m_Record.frames / 60;
    shot = fmt::format("screenshot {}/{:05d}.png\n", shots, m_Record.frames);
  }
  return shot + Respond();
}

std::string LevelPlayer::Respond() {
  NoteLevelEnd();
  if (m_Record.frames >= m_Options.frameBudget || int(m_Record.won.size()) >= m_Options.stopAfterWins)
    return Lift(1) + "quit\n";
  const Scene scene = Look();
  if (!scene.level || !scene.player || scene.level->HasEnded() || scene.player->IsDead()) {
    if (m_Pressed) return Lift(kTick);
    if (std::optional<std::string> tap = TapPanelButton()) return *tap + Wait(kTick);
    return Wait(kTick * 2);
  }
  const std::string name = scene.level->sceneObject().name();
  if (name != m_LevelName || m_EndedLevel.rfind(name + "#", 0) == 0) {
    // A new level, or the same one again after its end.
    if (name != m_LevelName)
      m_LevelAttempts = 0;
    else
      ++m_LevelAttempts;
    m_LevelName = name;
    m_EndedLevel.clear();
    const int number = std::atoi(name.c_str() + name.find_last_of(' ') + 1);
    m_Losing = m_LevelAttempts == 0 && std::find(m_Options.loseOnce.begin(), m_Options.loseOnce.end(),
                                                 number) != m_Options.loseOnce.end();
    m_HideFrames = 0;
  }
  return PlayLevel();
}

std::string LevelPlayer::PlayLevel() {
  static const bool trace = std::getenv("DUSKVANE_PLAYER_TRACE") != nullptr;
  std::string step = Decide();
  if (trace) {
    const Scene scene = Look();
    const Vector3 at = scene.player->transform().position();
    std::cerr << fmt::format("{} f{} at ({:.1f},{:.1f}) guards {} camo {} ctl {} state {} | {}", m_LevelName,
                             m_Record.frames, at.x, at.z, scene.guards.size(), scene.player->IsCamouflage(),
                             scene.player->IsControllable(), int(scene.player->CurrentStateID()),
                             m_Trace + " >> " + Escaped(step))
              << "\n";
  }
  return step;
}

std::string LevelPlayer::Decide() {
  const Scene scene = Look();
  PlayerCharacterController& player = *scene.player;
  const Vector3 at = player.transform().position();

  // The nearest guard by way along the floor is the next one to take down; with none left, the exit.
  NPCCharacterController* target = nullptr;
  float nearest = 1e9f;
  for (NPCCharacterController* guard : scene.guards) {
    const float distance = Distance(guard->transform().position(), at);
    if (distance < nearest) nearest = distance, target = guard;
  }
  m_Trace = target ? fmt::format("target ({:.1f},{:.1f}) d {:.1f}", target->transform().position().x,
                                 target->transform().position().z, nearest)
                   : "to the exit";
  if (m_Losing && target) {
    // Into the nearest guard's sight, a few steps in front of it, and stand there.
    const Vector3 front = target->transform().position() + target->transform().forward() * 3.0f;
    if (Distance(front, at) < 0.8f || Sees(*target, at)) return Steer(Vector2(0), kTick);
    return Steer(Unit(Flat(Toward(at, front) - at)), kTick);
  }
  if (!target) {
    // The exit's trigger, in front of its doorway.
    Vector3 goal = at;
    if (scene.exit) {
      goal = scene.exit->transform().position();
      for (const engine::Collider* collider : scene.exit->sceneObject().GetComponents<engine::Collider>()) {
        if (!collider->isTrigger()) continue;
        Vector3 low, high;
        collider->GetBounds(low, high);
        goal = (low + high) * 0.5f;
      }
    }
    const Vector3 corner = Toward(at, goal);
    m_Trace +=
        fmt::format(" exit ({:.1f},{:.1f}) corner ({:.1f},{:.1f})", goal.x, goal.z, corner.x, corner.z);
    return Steer(Unit(Flat(corner - at)), kTick);
  }

  const Vector3 guardAt = target->transform().position();
  if (nearest < kStrikeReach * 1.6f) {
    // Within reach: out of any cover first (the weapon does not strike from it), then face the guard;
    // the weapon strikes by itself.
    if (player.IsCamouflage()) {
      // Hidden from a guard that walks this way: let it pass and strike at its back. One that stands
      // and looks about is struck at once, before the hiding wears off.
      const Vector2 facing = Unit(Flat(target->transform().forward()));
      const bool walking = target == m_LastTarget && Distance(guardAt, m_LastTargetAt) > 0.03f;
      m_LastTargetAt = guardAt;
      m_LastTarget = target;
      if (walking && glm::dot(facing, Unit(Flat(at - guardAt))) > 0.3f) return Steer(Vector2(0), kTick);
      if (const engine::Collider* cover = NearestCover(scene, at))
        return Steer(Unit(Flat(at - cover->ClosestPoint(at))), kTick);
    }
    return Steer(Unit(Flat(guardAt - at)) * 0.6f, kTick);
  }
  // Come up from behind the guard.
  const Vector3 behind = guardAt - target->transform().forward() * 0.9f;
  const Vector3 corner = Toward(at, nearest < 2.5f ? guardAt : behind);
  const Vector2 heading = Unit(Flat(corner - at));
  m_Trace +=
      fmt::format(" behind ({:.1f},{:.1f}) corner ({:.1f},{:.1f})", behind.x, behind.z, corner.x, corner.z);
  const Vector3 ahead = at + Vector3(heading.x, 0, heading.y) * 0.9f;

  bool danger = false;
  for (const NPCCharacterController* guard : scene.guards)
    danger = danger || Sees(*guard, at) || Sees(*guard, ahead);
  m_Trace += danger ? " DANGER" : "";
  if (!danger) {
    m_HideFrames = 0;
    return Steer(heading, kTick);
  }
  if (player.IsCamouflage()) {
    // Hidden: keep still until the cones have passed.
    m_HideFrames += kTick;
    return Steer(Vector2(0), kTick);
  }
  // Seen or about to be: into the nearest cover, pushing against it.
  if (const engine::Collider* cover = NearestCover(scene, at);
      cover && Distance(cover->ClosestPoint(at), at) < 3)
    return Steer(Unit(Flat(cover->ClosestPoint(at) - at)), kTick);
  // No cover near: back away from the guard that looks this way.
  return Steer(Unit(Flat(at - guardAt)), kTick);
}

PlayerScript::int_type PlayerScript::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  m_Buffer = m_Next();
  if (m_Buffer.empty()) return traits_type::eof();
  setg(m_Buffer.data(), m_Buffer.data(), m_Buffer.data() + m_Buffer.size());
  return traits_type::to_int_type(*gptr());
}

}  // namespace testing_support
