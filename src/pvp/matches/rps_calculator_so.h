#pragma once
// RPSCalculatorSO: compares the player's and the opponent's current scores and expresses the comparison
// as a value within a range, with a label. A game derives the concrete comparison.

#include <memory>
#include <string>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "framework/data/range_value.h"
#include "framework/data/variables.h"

namespace TarnwickGames::PvP {

class RPSCalculatorSO : public engine::DataAsset {
 public:
  class RPSData {
   public:
    static constexpr const char* k_EvenLabel = "Even";
    static constexpr const char* k_AdvantageLabel = "Advantage";

    RPSData(float scoreOfPlayer, float scoreOfOpponent)
        : m_ScoreOfOpponent(scoreOfOpponent), m_ScoreOfPlayer(scoreOfPlayer) {}
    virtual ~RPSData() = default;

    virtual float scoreOfOpponent() const { return m_ScoreOfOpponent; }
    virtual float scoreOfPlayer() const { return m_ScoreOfPlayer; }
    /// The value's place in the range, clamped to [0, 1]; 0 for a range of one point.
    virtual float rpsInverseLerp() const;
    virtual float rpsValue() const = 0;
    virtual std::string stateLabel() const = 0;
    virtual RangeFloatValue rpsRange() const = 0;

   private:
    float m_ScoreOfOpponent;
    float m_ScoreOfPlayer;
  };

  virtual float currentScoreOfPlayer() const { return m_ScoreOfPlayer->value(); }
  virtual float currentScoreOfOpponent() const { return m_ScoreOfOpponent->value(); }
  virtual std::shared_ptr<RPSData> CalcCurrentRPSValue() {
    return CalcRPSValue(currentScoreOfPlayer(), currentScoreOfOpponent());
  }
  virtual std::shared_ptr<RPSData> CalcRPSValue(float scoreOfPlayer, float scoreOfOpponent) = 0;

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_ScoreOfPlayer", m_ScoreOfPlayer);
    archive.Field("m_ScoreOfOpponent", m_ScoreOfOpponent);
  }

 protected:
  RPSCalculatorSO() = default;

 private:
  engine::Ref<FloatVariableReference> m_ScoreOfPlayer;
  engine::Ref<FloatVariableReference> m_ScoreOfOpponent;
};

}  // namespace TarnwickGames::PvP
