#pragma once
// The leaderboard panel: the best places in a scrolling list and, docked at the bottom of the board, a
// section with the rows around the player's own place. When the player's neighbourhood scrolls into
// view, the section rides along over the rows it repeats; past the top it stays pinned and masks the
// list under it. Ranks beyond a cap read as the cap and a plus sign.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class Image;
class RectMask2D;
class RectTransform;
class Sprite;
class TextGraphic;
class Transform;
}  // namespace engine
class LeaderboardManagerSO;

class LeaderboardRow : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  int RankCap() const { return m_RankCap; }
  void setRankCap(int value) { m_RankCap = value; }
  /// "#7", or "#200+" past the cap.
  void setRank(int value);
  /// At most ten characters, then "...".
  void setName(const std::string& value);
  /// The count with the medal's icon.
  void setMedal(int value);
  void setAvatar(engine::Sprite* value);
  /// A frameless entry keeps the row's current frame.
  void setAvatarFrame(engine::Sprite* value);
  void setNationalFlag(engine::Sprite* value);
  void SetRowColor(const engine::Color& bgColor, const engine::Color& rankColor);

 private:
  engine::Ref<engine::TextGraphic> rankText, nameText, medalText;
  engine::Ref<engine::Image> avatar, avatarFrame, nationalFlagImage;
  engine::Ref<engine::Image> bgImage, rankImage;
  int m_RankCap = 200;
};

class Leaderboard : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Fills the list with the best places and rebuilds the player's section.
  virtual void Refresh();

 protected:
  void OnStart() override;
  void OnLateFrame() override;
  virtual void GenerateEntries();
  virtual void UpdatePlayerSection();
  virtual void HandleSpecialCase(std::vector<engine::Ref<LeaderboardRow>>& sectionRows);
  virtual void FindMergeRow();
  virtual LeaderboardRow& ChangeRowType(const std::string& rowTemplate, int index, LeaderboardRow& row);

 private:
  engine::RectTransform& Section() const;

  int topCount = 20;
  int rankCap = 200;
  engine::Ref<LeaderboardManagerSO> leaderboardManagerSO;
  engine::Ref<engine::Transform> rowParent;
  engine::Ref<engine::RectTransform> playerSection;
  engine::Ref<LeaderboardRow> playerRow;
  engine::Ref<engine::RectTransform> scrollView;
  engine::Ref<engine::RectMask2D> mask;
  // Row templates by content path.
  std::string rowPrefab;
  std::vector<std::string> topRowPrefabs;
  std::string bottomRowPrefab;
  std::string playerRowPrefab;

  std::vector<engine::Ref<LeaderboardRow>> rows;
  std::vector<engine::Ref<LeaderboardRow>> disabledRows;
  float topRowLocalY = 0;
  int playerSectionMinRank = 0;
  engine::Ref<LeaderboardRow> mergeRow;
  float basePlayerSectionLocalY = 0;
  engine::Vector3 playerSectionPos{0, 0, 0};
  engine::Vector2 baseScrollViewSize{0, 0};
  engine::Vector2 mergedScrollViewSize{0, 0};
  bool merged = false;
  bool masked = false;
};

class LeaderboardUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  void Show();
  /// -1: the transition's own duration.
  void Hide(float duration);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine ShowAfterAMoment();

  engine::Ref<engine::Image> darkness;
  engine::Ref<engine::RectTransform> board;
  float transitionDuration = 0.5f;
  float boardHiddingOffset = 20;
  engine::AnimationCurve easeIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Ease easeOut = engine::Ease::InBack;
  engine::Ref<LeaderboardManagerSO> leaderboardManagerSO;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<Leaderboard> leaderboard;
  float darknessAlpha = 1;
  float boardStartY = 0;
};
