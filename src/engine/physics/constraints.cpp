/*
 * Moves objects after weighted sources, recomputing only those whose inputs changed. ApplyAll
 * walks the enabled constraints in order, so one that follows another constraint's object sees the
 * pose written earlier in the same pass. Two things trigger work: an edited setting clears
 * m_Applied through Changed(), and a moved transform makes MovesKey() differ from the key stored
 * after the last application. The parent constraint keeps one offset pair per source, held in step
 * with m_Sources by the SourceAdded and SourceRemoved hooks.
 */
#include "engine/physics/constraints.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

/// The enabled constraints, in the order they were enabled.
std::vector<ObjectHandle>& Active() {
  // Holds handles, not pointers, so an entry is looked up again on each pass and a vanished object
  // shows up as null.
  static std::vector<ObjectHandle> active;
  return active;
}

// Must run before any indexing, because the vectors are then accessed unchecked. With 2 sources, 0
// and 1 pass while -1 and 2 throw.
void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) throw std::out_of_range("constraint source index out of range");
}

}  // namespace

void ConstraintSource::Serialize(Archive& archive) {
  archive.Field("sourceTransform", sourceTransform);
  archive.Field("weight", weight);
}

void SourceConstraint::Serialize(Archive& archive) {
  archive.Field("m_Sources", m_Sources);
  archive.Field("m_Weight", m_Weight);
  archive.Field("m_Active", m_Active);
  // Values just read make the stored key meaningless, so the next pass must apply again.
  Changed();
}

int SourceConstraint::AddSource(const ConstraintSource& source) {
  m_Sources.push_back(source);
  // The hook comes after the push because the parent constraint sizes its offsets from m_Sources.
  SourceAdded();
  Changed();
  return int(m_Sources.size()) - 1;
}

void SourceConstraint::RemoveSource(int index) {
  CheckIndex(index, sourceCount());
  m_Sources.erase(m_Sources.begin() + index);
  // The index is the place the source had before the erase; the offsets at that same place go with
  // it.
  SourceRemoved(index);
  Changed();
}

ConstraintSource SourceConstraint::GetSource(int index) const {
  CheckIndex(index, sourceCount());
  return m_Sources[size_t(index)];
}

void SourceConstraint::SetSource(int index, const ConstraintSource& source) {
  CheckIndex(index, sourceCount());
  m_Sources[size_t(index)] = source;
  Changed();
}

// Goes through RemoveSource and AddSource so that the hooks run for each source. A parent
// constraint's offsets therefore start again at zero and must be set afterwards.
void SourceConstraint::SetSources(const std::vector<ConstraintSource>& sources) {
  while (!m_Sources.empty()) RemoveSource(sourceCount() - 1);
  for (const ConstraintSource& source : sources) AddSource(source);
}

void SourceConstraint::OnEnable() {
  Active().push_back(handle());
  Changed();
}

uint64_t SourceConstraint::MovesKey() const {
  uint64_t key = transform().version();
  for (const ConstraintSource& source : m_Sources) {
    const Transform* at = source.sourceTransform.get();
    // Adding 1 tells a source at version 0 from a missing one, which adds 0. Multiplying before
    // each addition makes the order of the sources count; unsigned overflow simply wraps.
    key = key * 0x9e3779b97f4a7c15ULL + (at ? at->version() + 1 : 0);
  }
  return key;
}

void SourceConstraint::OnDisable() { std::erase(Active(), handle()); }

void SourceConstraint::ApplyAll() {
  auto& active = Active();
  // The size is read again on each turn and entries are reached by index, so the loop survives the
  // list growing while a constraint is applied.
  for (size_t i = 0; i < active.size(); ++i) {
    auto* constraint = static_cast<SourceConstraint*>(Object::Find(active[i]));
    if (!constraint || !constraint->isActiveAndEnabled() || !constraint->m_Active) continue;
    if (constraint->m_Applied && constraint->MovesKey() == constraint->m_AppliedKey) continue;
    Guarded(constraint, [constraint] {
      constraint->Apply();
      // Taken after Apply, since the constraint's own write may raise its transform's version; an
      // earlier key would make that write look like new movement. If Apply throws, the key and
      // flag stay as they were and the next pass tries again.
      constraint->m_AppliedKey = constraint->MovesKey();
      constraint->m_Applied = true;
    });
  }
}

void SourceConstraint::ClearAll() { Active().clear(); }

// --- parent constraint ---

void ParentConstraint::Serialize(Archive& archive) {
  SourceConstraint::Serialize(archive);
  archive.Field("m_TranslationOffsets", m_TranslationOffsets);
  archive.Field("m_RotationOffsets", m_RotationOffsets);
  archive.Field("m_TranslationAtRest", m_TranslationAtRest);
  archive.Field("m_RotationAtRest", m_RotationAtRest);
  // Apply indexes the offsets by source, so both lists must match m_Sources, which the base class
  // has read by now. Missing entries become zero and surplus ones are dropped.
  if (archive.IsReading()) {
    m_TranslationOffsets.resize(m_Sources.size(), Vector3(0));
    m_RotationOffsets.resize(m_Sources.size(), Vector3(0));
  }
}

void ParentConstraint::SourceAdded() {
  m_TranslationOffsets.resize(m_Sources.size(), Vector3(0));
  m_RotationOffsets.resize(m_Sources.size(), Vector3(0));
}

void ParentConstraint::SourceRemoved(int index) {
  m_TranslationOffsets.erase(m_TranslationOffsets.begin() + index);
  m_RotationOffsets.erase(m_RotationOffsets.begin() + index);
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const {
  CheckIndex(index, sourceCount());
  return m_TranslationOffsets[size_t(index)];
}
void ParentConstraint::SetTranslationOffset(int index, const Vector3& offset) {
  CheckIndex(index, sourceCount());
  m_TranslationOffsets[size_t(index)] = offset;
  Changed();
}
Vector3 ParentConstraint::GetRotationOffset(int index) const {
  CheckIndex(index, sourceCount());
  return m_RotationOffsets[size_t(index)];
}
void ParentConstraint::SetRotationOffset(int index, const Vector3& degrees) {
  CheckIndex(index, sourceCount());
  m_RotationOffsets[size_t(index)] = degrees;
  Changed();
}

void ParentConstraint::Apply() {
  // Each source's pose with its offsets, blended by weight; the rest pose fills the missing weight.
  Vector3 position(0);
  // All zero rather than identity, because this is the start of a weighted sum.
  Quaternion rotation(0, 0, 0, 0);
  float total = 0;
  for (size_t i = 0; i < m_Sources.size(); ++i) {
    Transform* source = m_Sources[i].sourceTransform.get();
    const float w = m_Sources[i].weight;
    if (!source || w <= 0) continue;
    const Quaternion sourceRotation = source->rotation();
    // The offset is turned by the source's rotation but not stretched by its scale.
    position += (source->position() + sourceRotation * m_TranslationOffsets[i]) * w;
    Quaternion r = sourceRotation * EulerToQuaternion(m_RotationOffsets[i]);
    // A quaternion and its negative are the same rotation; flipping to the side of the running sum
    // keeps the two from cancelling out.
    if (glm::dot(r, rotation) < 0) r = -r;
    rotation += r * w;
    total += w;
  }
  // Without a usable source the object stays put, and the division below never sees zero.
  if (total <= 0) return;
  const float weight = std::clamp(m_Weight, 0.0f, 1.0f);
  position /= total;
  rotation = glm::normalize(rotation);
  Transform& own = transform();
  if (weight < 1) {
    Vector3 rest = m_TranslationAtRest;
    Quaternion restRotation = EulerToQuaternion(m_RotationAtRest);
    // The rest pose is relative to the parent, so it is brought into world space before it is
    // mixed with the world pose of the sources.
    if (own.parent()) {
      rest = own.parent()->TransformPoint(rest);
      restRotation = own.parent()->rotation() * restRotation;
    }
    position = glm::mix(rest, position, weight);
    rotation = glm::slerp(restRotation, rotation, weight);
  }
  own.SetPositionAndRotation(position, rotation);
}

// --- position constraint ---

void PositionConstraint::Serialize(Archive& archive) {
  SourceConstraint::Serialize(archive);
  archive.Field("m_TranslationOffset", m_TranslationOffset);
  archive.Field("m_TranslationAtRest", m_TranslationAtRest);
  archive.Field("m_TranslationAxis", m_TranslationAxis);
}

void PositionConstraint::Apply() {
  Vector3 position(0);
  float total = 0;
  for (const ConstraintSource& source : m_Sources) {
    Transform* at = source.sourceTransform.get();
    if (!at || source.weight <= 0) continue;
    position += at->position() * source.weight;
    total += source.weight;
  }
  if (total <= 0) return;
  Transform& own = transform();
  // Unlike the parent constraint's offsets, this one is added once, along world axes. Sources at x
  // 0 and 4 with weights 1 and 3 average to 12 / 4 = 3, and the offset comes on top.
  Vector3 target = position / total + m_TranslationOffset;
  Vector3 rest = own.parent() ? own.parent()->TransformPoint(m_TranslationAtRest) : m_TranslationAtRest;
  target = glm::mix(rest, target, std::clamp(m_Weight, 0.0f, 1.0f));
  // Starting from the current position leaves the unselected axes alone: a mask of 5 moves x and z
  // and keeps y.
  Vector3 result = own.position();
  for (int axis = 0; axis < 3; ++axis) {
    if ((m_TranslationAxis >> axis) & 1) result[axis] = target[axis];
  }
  own.setPosition(result);
}

}  // namespace engine
