#pragma once
// PvPMatchManager: drives matches through their life. It keeps the matches in progress, publishes the
// opponent of a prepared match, raises a designer-chosen bus event with [match] at every step, and
// counts the local player's result in the arena's won, lost or abandoned matches. Every event's payload
// is [std::shared_ptr<PvPMatch>].

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/events/event_code.h"
#include "framework/events/object_array.h"
#include "pvp/matches/player_info_variable.h"
#include "pvp/matches/pvp_match.h"

namespace TarnwickGames::PvP {

class PvPMatchManager : public engine::Component {
 public:
  /// The first match in progress that has a local contestant; none otherwise.
  virtual std::shared_ptr<PvPMatch> GetCurrentMatchOfPlayer() const;
  /// Ignored once the match has started. A match without both contestants is not prepared.
  virtual void PrepareMatch(const std::shared_ptr<PvPMatch>& match);
  /// Ignored while the match is in progress; a completed match starts again.
  virtual void StartMatch(const std::shared_ptr<PvPMatch>& match);
  /// Ignored once completed. Counts a won match, else an abandoned one (a contestant went away, or no
  /// round decided the match), else a lost one.
  virtual void EndMatch(const std::shared_ptr<PvPMatch>& match);
  /// Ignored once completed, and once a round has decided the match: later rounds do not count.
  virtual void EndRound(const std::shared_ptr<PvPMatch>& match, std::shared_ptr<PlayerInfo> winner,
                        bool isAnyContestantAFK);
  virtual void EndFinalRound(const std::shared_ptr<PvPMatch>& match);

  const std::vector<std::shared_ptr<PvPMatch>>& inProgressMatches() const { return m_InProgressMatches; }

  void Serialize(engine::Archive& archive) override;

 protected:
  /// Raises the code's enum value on the bus; nothing when it is empty or names nothing.
  virtual void NotifyEvent(const Kestrune::Events::EventCode& eventCode,
                           const Kestrune::Events::ObjectArray& parameters);

 private:
  void Notify(const Kestrune::Events::EventCode& eventCode, const std::shared_ptr<PvPMatch>& match);

  Kestrune::Events::EventCode m_MatchPreparedEventCode;
  Kestrune::Events::EventCode m_MatchStartedEventCode;
  Kestrune::Events::EventCode m_MatchCompletedEventCode;
  Kestrune::Events::EventCode m_RoundCompletedEventCode;
  Kestrune::Events::EventCode m_FinalRoundCompletedEventCode;
  engine::Ref<PlayerInfoVariable> m_InfoOfOpponent;
  std::vector<std::shared_ptr<PvPMatch>> m_InProgressMatches;  // run time, in start order
};

}  // namespace TarnwickGames::PvP
