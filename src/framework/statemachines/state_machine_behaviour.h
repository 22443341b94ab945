#pragma once
// The work a state does while it is current: enabled when the state starts, updated with it, and
// disabled when it stops.

#include <functional>

namespace TarnwickGames::StateMachine {

class Behaviour {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour() = default;

  bool Enabled() const { return m_Enabled; }

  virtual void Enable() { m_Enabled = true; }
  virtual void Disable() { m_Enabled = false; }
  virtual void Update() {}

 private:
  bool m_Enabled = false;
};

/// A behaviour made of three optional actions.
class ActionBehaviour : public Behaviour {
 public:
  using Action = std::function<void()>;

  ActionBehaviour() = default;
  ActionBehaviour(Action onEnable, Action onDisable, Action onUpdate)
      : m_OnEnable(std::move(onEnable)), m_OnDisable(std::move(onDisable)), m_OnUpdate(std::move(onUpdate)) {}

  const Action& onEnable() const { return m_OnEnable; }
  void setOnEnable(Action action) { m_OnEnable = std::move(action); }
  const Action& onDisable() const { return m_OnDisable; }
  void setOnDisable(Action action) { m_OnDisable = std::move(action); }
  const Action& onUpdate() const { return m_OnUpdate; }
  void setOnUpdate(Action action) { m_OnUpdate = std::move(action); }

  void Enable() override;
  void Disable() override;
  /// Runs the update action whether or not the behaviour is enabled.
  void Update() override;

 private:
  Action m_OnEnable;
  Action m_OnDisable;
  Action m_OnUpdate;
};

}  // namespace TarnwickGames::StateMachine
