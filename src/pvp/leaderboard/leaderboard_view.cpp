/*
 * Draws the leaderboard and moves its player section along with the scrolling list. LeaderboardUI
 * fades the panel in and out, and on showing it has the manager simulate before Leaderboard
 * refreshes, so the rows carry the new points. Refresh fills the list rows, then rebuilds the
 * section around the player's rank and picks the list row to follow. OnLateFrame places the
 * section over that row each frame, using the offsets and sizes that OnStart measured.
 */
#include "pvp/leaderboard/leaderboard_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_so.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "framework/helpers/extension_methods.h"
#include "pvp/leaderboard/leaderboard_manager_so.h"

void LeaderboardRow::Serialize(engine::Archive& archive) {
  archive.Field("rankText", rankText);
  archive.Field("nameText", nameText);
  archive.Field("medalText", medalText);
  archive.Field("avatar", avatar);
  archive.Field("avatarFrame", avatarFrame);
  archive.Field("nationalFlagImage", nationalFlagImage);
  archive.Field("bgImage", bgImage);
  archive.Field("rankImage", rankImage);
  archive.Field("RankCap", m_RankCap);
}

void LeaderboardRow::setRank(int value) {
  // With a cap of 200, rank 200 reads "#200" and rank 201 reads "#200+".
  rankText->setText("#" + (value > m_RankCap ? std::to_string(m_RankCap) + "+" : std::to_string(value)));
}

void LeaderboardRow::setName(const std::string& value) {
  nameText->setText(ExtensionMethods::GetNameTruncate(value, 10));
}

void LeaderboardRow::setMedal(int value) {
  // Stays empty without a currency manager or a medal currency; the row then shows the bare
  // number.
  std::string icon;
  if (CurrencyManager* wallet = CurrencyManager::Instance())
    if (CurrencySO* medal = wallet->GetCurrencySO(CurrencyType::Medal)) icon = medal->TMPSprite();
  medalText->setText(std::to_string(value) + icon);
}

void LeaderboardRow::setAvatar(engine::Sprite* value) { avatar->setSprite(value); }

void LeaderboardRow::setAvatarFrame(engine::Sprite* value) {
  if (value) avatarFrame->setSprite(value);
}

void LeaderboardRow::setNationalFlag(engine::Sprite* value) { nationalFlagImage->setSprite(value); }

void LeaderboardRow::SetRowColor(const engine::Color& bgColor, const engine::Color& rankColor) {
  bgImage->setColor(bgColor);
  rankImage->setColor(rankColor);
}

void Leaderboard::Serialize(engine::Archive& archive) {
  archive.Field("topCount", topCount);
  archive.Field("rankCap", rankCap);
  archive.Field("leaderboardManagerSO", leaderboardManagerSO);
  archive.Field("rowParent", rowParent);
  archive.Field("playerSection", playerSection);
  archive.Field("playerRow", playerRow);
  archive.Field("scrollView", scrollView);
  archive.Field("mask", mask);
  archive.Field("rowPrefab", rowPrefab);
  archive.Field("topRowPrefabs", topRowPrefabs);
  archive.Field("bottomRowPrefab", bottomRowPrefab);
  archive.Field("playerRowPrefab", playerRowPrefab);
}

engine::RectTransform& Leaderboard::Section() const { return *playerSection; }

void Leaderboard::OnStart() {
  disabledRows.clear();
  // Lays the canvases out first, so that the positions and sizes measured below are the final
  // ones.
  engine::Canvas::ForceUpdateCanvases();
  const float boardY = transform().position().y;
  // Offsets are kept relative to this object's own height, so they still hold after it has moved.
  basePlayerSectionLocalY = Section().position().y - boardY;
  topRowLocalY = scrollView->position().y - boardY;
  playerSectionPos = Section().position();
  baseScrollViewSize = scrollView->sizeDelta();
  // The list's size once the section has left its dock: a height of 600 and a section of 180 give
  // 780.
  mergedScrollViewSize = {baseScrollViewSize.x, baseScrollViewSize.y + Section().rect().height};
  // Must come before Refresh, which fills no more rows than exist.
  GenerateEntries();
  Refresh();
}

// Adopts the active rows already under the parent, then instantiates the template until topCount
// is reached. The loop counts instances made, not rows found, so it ends even if the template has
// no LeaderboardRow. Without a template the adopted rows are all there is.
void Leaderboard::GenerateEntries() {
  rows.clear();
  for (size_t i = 0; i < rowParent->childCount(); ++i) {
    engine::Transform& child = rowParent->GetChild(i);
    if (!child.sceneObject().activeSelf()) continue;
    if (auto* row = child.sceneObject().GetComponent<LeaderboardRow>()) rows.emplace_back(row);
  }
  const engine::Template* rowTemplate = engine::Content::FindTemplate(rowPrefab);
  for (int i = int(rows.size()); i < topCount && rowTemplate; ++i) {
    engine::SceneObject& made = engine::Instantiate(*rowTemplate, &*rowParent);
    if (auto* row = made.GetComponent<LeaderboardRow>()) rows.emplace_back(row);
  }
}

void Leaderboard::Refresh() {
  std::vector<std::shared_ptr<PersonalInfo>>& entries = leaderboardManagerSO->Entries();
  // A negative topCount is raised to 0 before the cast, which would otherwise turn it into a huge
  // count.
  const size_t shown = std::min({size_t(std::max(topCount, 0)), entries.size(), rows.size()});
  for (size_t i = 0; i < shown; ++i) {
    LeaderboardRow& row = *rows[i];
    PersonalInfo& entry = *entries[i];
    row.setRank(int(i) + 1);
    row.setName(entry.name());
    row.setMedal(
        ExtensionMethods::RoundToInt(entry.GetTotalNumOfPoints(), std::numeric_limits<int32_t>::max()));
    row.setAvatar(entry.avatar());
    row.setAvatarFrame(entry.avatarFrame());
    row.setNationalFlag(entry.nationalFlag());
  }
  UpdatePlayerSection();
}

// Gives each section row the entry at the same distance from the player as the row is from
// playerRow. With the player's row at p = 2 and rank r = 30, five rows show entries 28 to 32. Rows
// may be swapped for other templates on the way, so the references are renewed as the loop goes.
void Leaderboard::UpdatePlayerSection() {
  std::vector<std::shared_ptr<PersonalInfo>>& entries = leaderboardManagerSO->Entries();
  std::vector<engine::Ref<LeaderboardRow>> sectionRows;
  for (size_t i = 0; i < Section().childCount(); ++i)
    if (auto* row = Section().GetChild(i).sceneObject().GetComponent<LeaderboardRow>())
      sectionRows.emplace_back(row);
  const auto found = std::find(sectionRows.begin(), sectionRows.end(), playerRow);
  // Without the player's row in it the section has nothing to centre on: it stays as authored.
  if (entries.empty() || found == sectionRows.end()) return;
  const int p = int(found - sectionRows.begin());
  const int r = leaderboardManagerSO->PlayerRank();
  const int last = int(entries.size()) - 1;
  for (int k = 0; k < int(sectionRows.size()); ++k) {
    int e = std::clamp(r + k - p, 0, last);
    // Place decides before role: with three top templates, entries 0 to 2 use them even in the
    // player's own row.
    const std::string& rowTemplate = e < int(topRowPrefabs.size()) ? topRowPrefabs[size_t(e)]
                                     : k == p                      ? playerRowPrefab
                                                                   : bottomRowPrefab;
    LeaderboardRow& row = ChangeRowType(rowTemplate, k, *sectionRows[size_t(k)]);
    sectionRows[size_t(k)] = &row;
    if (k == p) {
      // ChangeRowType may have destroyed the old row. Without this the next refresh would not find
      // playerRow in the section and would leave it untouched.
      playerRow = &row;
    } else {
      // Keeps neighbours near the cap when the player is far beyond it. With a cap of 200, p = 2
      // and r = 5000, the rows above become entries 198 and 199, shown as "#199" and "#200", while
      // the player and the rows below read "#200+".
      e = std::min(e, rankCap + k - p);
    }
    PersonalInfo& entry = *entries[size_t(std::clamp(e, 0, last))];
    // Set before setRank, which reads it; a freshly made row still has its template's cap.
    row.setRankCap(rankCap);
    row.setRank(e + 1);
    row.setName(entry.name());
    row.setAvatar(entry.avatar());
    row.setAvatarFrame(entry.avatarFrame());
    row.setNationalFlag(entry.nationalFlag());
    row.setMedal(int(std::trunc(entry.GetTotalNumOfPoints())));
  }
  // The list index of the section's first row, negative when the player stands too high to have
  // enough rows above. HandleSpecialCase needs that sign, so it must run before FindMergeRow
  // raises the value to 0.
  playerSectionMinRank = r - p;
  HandleSpecialCase(sectionRows);
  FindMergeRow();
}

// Replaces a section row by a copy of the template and returns the row to use from now on; the one
// passed in is gone unless the template was not found. The template must carry a LeaderboardRow,
// as the result is dereferenced unchecked.
LeaderboardRow& Leaderboard::ChangeRowType(const std::string& rowTemplate, int index, LeaderboardRow& row) {
  const engine::Template* made = engine::Content::FindTemplate(rowTemplate);
  if (!made) return row;  // no such template: the row keeps its look
  engine::Destroy(&row.sceneObject(), true);
  engine::SceneObject& copy = engine::Instantiate(*made, &Section());
  // Puts the copy in the old row's slot, since UpdatePlayerSection reads the order of the rows
  // from the children. The index counts rows, so it fits the child order only if the section's
  // children are all rows.
  copy.transform().SetSiblingIndex(size_t(index));
  return *copy.GetComponent<LeaderboardRow>();
}

// Near the top the section shrinks to the player's row alone: at rank 1 with p = 2 the minimum is
// -1, and the neighbours are hidden. They are remembered in disabledRows and come back on a later
// refresh with enough places above.
void Leaderboard::HandleSpecialCase(std::vector<engine::Ref<LeaderboardRow>>& sectionRows) {
  if (playerSectionMinRank < 0) {
    disabledRows.clear();
    for (const auto& row : sectionRows) {
      if (!row || row == playerRow) continue;
      row->sceneObject().SetActive(false);
      disabledRows.push_back(row);
    }
    // Makes OnLateFrame set the mask padding again, now from the height of the smaller section.
    masked = false;
    engine::Canvas::ForceUpdateCanvases();
  } else {
    for (const auto& row : disabledRows)
      if (row) row->sceneObject().SetActive(true);
    disabledRows.clear();
  }
}

void Leaderboard::FindMergeRow() {
  playerSectionMinRank = std::max(playerSectionMinRank, 0);
  // If the section starts beyond the list, say at 28 with 20 rows, the reference is empty and
  // OnLateFrame leaves the section where it is.
  mergeRow = playerSectionMinRank < int(rows.size()) ? rows[size_t(playerSectionMinRank)]
                                                     : engine::Ref<LeaderboardRow>();
}

void Leaderboard::OnLateFrame() {
  if (!mergeRow) return;
  const float boardY = transform().position().y;
  const float d = mergeRow->transform().position().y - boardY;
  // Follows the row but stays between dock and top. With the dock at -400 and the top at 300, a
  // row at -600 gives -400, one at 50 gives 50 and one at 450 gives 300.
  float y = d;
  if (d < basePlayerSectionLocalY) y = basePlayerSectionLocalY;
  if (d > topRowLocalY) y = topRowLocalY;
  playerSectionPos = {playerSectionPos.x, boardY + y, playerSectionPos.z};
  Section().setPosition(playerSectionPos);
  // The list takes the taller size as soon as the section lifts off its dock and the base size
  // when it returns. The flag limits the resize to the frame of the change.
  if (y > basePlayerSectionLocalY && !merged) {
    scrollView->setSizeDelta(mergedScrollViewSize);
    merged = true;
  } else if (y <= basePlayerSectionLocalY && merged) {
    scrollView->setSizeDelta(baseScrollViewSize);
    merged = false;
  }
  // Compares floats with a tolerance that grows with their size: around 300 it is 0.0003. The tiny
  // lower bound is for values at zero, where a tolerance of 0 could never pass the strict
  // comparison.
  const float scale = std::max(std::abs(y), std::abs(topRowLocalY));
  const bool atTop =
      std::abs(y - topRowLocalY) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::min());
  if (atTop) {
    if (!masked) {
      engine::Vector4 padding = mask->padding();
      // Hides a strip of the list as tall as the section pinned over it, so the rows do not show
      // behind it.
      padding.w = Section().rect().height;
      mask->setPadding(padding);
      masked = true;
    }
  } else if (masked) {
    mask->setPadding(engine::Vector4(0));
    masked = false;
  }
}

void LeaderboardUI::Serialize(engine::Archive& archive) {
  archive.Field("darkness", darkness);
  archive.Field("board", board);
  archive.Field("transitionDuration", transitionDuration);
  archive.Field("boardHiddingOffset", boardHiddingOffset);
  archive.Field("easeIn", easeIn);
  archive.Field("easeOut", easeOut);
  archive.Field("leaderboardManagerSO", leaderboardManagerSO);
  archive.Field("canvasGroup", canvasGroup);
  archive.Field("leaderboard", leaderboard);
}

void LeaderboardUI::OnCreate() {
  // The authored alpha and board height become the targets Show animates to, so they are read
  // before a tween can change them. The panel stays invisible until Show fades it in.
  darknessAlpha = darkness->color().a;
  boardStartY = board->anchoredPosition().y;
  canvasGroup->setAlpha(0);
}

void LeaderboardUI::OnStart() { StartRoutine(ShowAfterAMoment()); }

engine::Routine LeaderboardUI::ShowAfterAMoment() {
  YIELD(engine::WaitForSeconds(0.01f));
  // The group may have been destroyed during the wait.
  if (canvasGroup) Show();
}

void LeaderboardUI::Show() {
  // Hide deactivates both objects when its fades end, so they have to be switched on again before
  // fading in.
  darkness->sceneObject().SetActive(true);
  engine::DoFade(*darkness, darknessAlpha, transitionDuration);
  canvasGroup->sceneObject().SetActive(true);
  engine::DoFade(*canvasGroup, 1, transitionDuration);
  engine::DoAnchorPos(*board, {board->anchoredPosition().x, boardStartY}, transitionDuration).SetEase(easeIn);
  // Runs before Refresh, so that the rows show points and order after the bots' fights.
  leaderboardManagerSO->TriggerSimulation();
  leaderboard->Refresh();
}

void LeaderboardUI::Hide(float duration) {
  if (duration == -1) duration = transitionDuration;
  // The callbacks capture their own references instead of this, and test them, because the view or
  // its objects may be gone when the fade completes.
  engine::Ref<engine::Image> backdrop = darkness;
  engine::DoFade(*darkness, 0, duration).OnComplete([backdrop] {
    if (backdrop) backdrop->sceneObject().SetActive(false);
  });
  engine::Ref<engine::CanvasGroup> group = canvasGroup;
  engine::DoFade(*canvasGroup, 0, duration).OnComplete([group] {
    if (group) group->sceneObject().SetActive(false);
  });
  // Moves the board down by its whole height plus the offset: 900 high with an offset of 20 ends
  // at -920. Show brings it back to boardStartY.
  engine::DoAnchorPos(*board, {board->anchoredPosition().x, -(board->rect().height + boardHiddingOffset)},
                      duration)
      .SetEase(easeOut);
}
