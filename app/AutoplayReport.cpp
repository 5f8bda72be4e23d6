/*
 * Writes the battle's condition and a failed run's report as plain text on a stream the caller
 * chooses. PrintFailure puts the run's own facts first, then has DescribeBattle add the battle
 * line and the journal its last events. The battle is read at the moment of printing, so the
 * report has to be made before anything moves the game on.
 */
#include "app/AutoplayReport.hpp"

#include "app/AutoplaySituation.hpp"
#include "board/BattleCtrl.hpp"

namespace app {

namespace {

int BlocksOnBoard(const BattleCtrl& battle) {
  int blocks = 0;
  for (const auto& row : battle.board) {
    for (const BlockCtrl* cell : row) blocks += cell != nullptr ? 1 : 0;
  }
  return blocks;
}

}  // namespace

void DescribeBattle(std::ostream& out, const engine::World& world) {
  const float timeScale = world.time().timeScale;
  const BattleCtrl* battle = BattleCtrl::Instance();
  if (battle == nullptr) {
    out << "no battle screen, time scale " << timeScale;
    return;
  }
  // With no bullet loaded the bullet shows as 0, so the report can still be written between shots.
  out << "state " << GameSateName(battle->curGameState) << " (a pause returns to "
      << GameSateName(battle->prevGameState) << "), score " << battle->scoreVal << ", bullet "
      << (battle->curBullet != nullptr ? battle->curBullet->curNumber : 0) << ", pieces on the board "
      << BlocksOnBoard(*battle) << ", merges queued " << battle->blocksNeedCheckMerge.size()
      << ", time scale " << timeScale << ", situation " << SituationName(ReadScene().situation)
      << ", dialogs shown " << ShownDialogNames();
}

void PrintFailure(std::ostream& out, const FailureReport& report, const engine::World& world,
                  const AutoplayJournal& journal) {
  out << "game " << report.game << ' ' << report.verb << " at frame " << report.frame << " (seed "
      << report.seed << (report.chaos ? ", chaos" : "") << "): " << report.what << '\n';
  out << "  battle: ";
  DescribeBattle(out, world);
  out << "\n  last events, oldest first:\n";
  journal.Print(out);
  // The stream may be buffered: flushing here gets the whole report out even if the run ends
  // abruptly afterwards.
  out.flush();
}

}  // namespace app
