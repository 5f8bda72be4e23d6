/*
 * Reduces a list of game records to totals, maxima and means, and writes one game or the whole
 * summary as a line of text, with the unusual figures added at its end.
 */
#include "app/AutoplayGameRecord.hpp"

#include <algorithm>
#include <iomanip>

namespace app {

AutoplaySummary Summarize(const std::vector<GameRecord>& games) {
  AutoplaySummary summary;
  summary.games = static_cast<int>(games.size());
  // With no games every figure stays 0, and the divisions by the number of games further down are
  // not reached.
  if (games.empty()) return summary;
  // The sums are double so that the means keep their fraction: scores 10 and 15 give 12.5.
  double scores = 0, shots = 0;
  for (const GameRecord& game : games) {
    scores += game.score;
    shots += game.shots;
    summary.bestScore = std::max(summary.bestScore, game.score);
    summary.highestBlock = std::max(summary.highestBlock, game.highestBlock);
    summary.totalFrames += game.frames;
    summary.left += game.end == GameEnd::Left ? 1 : 0;
  }
  summary.meanScore = scores / summary.games;
  summary.meanShots = shots / summary.games;
  return summary;
}

void PrintGameLine(std::ostream& out, int number, const GameRecord& game) {
  out << "game " << number << ": score " << game.score << ", shots " << game.shots << ", merges "
      << game.merges << ", highest " << game.highestBlock << ", frames " << game.frames;
  // Only when it happened: most lines stay in the short form.
  if (game.continues > 0) out << ", continues " << game.continues;
  if (game.end == GameEnd::Left) out << ", left before the end";
  out << '\n';
}

void PrintSummaryLine(std::ostream& out, const AutoplaySummary& summary) {
  // Fixed notation and precision stay set on a stream, so the caller's settings are kept here and
  // put back at the end.
  const std::ios::fmtflags flags = out.flags();
  const std::streamsize precision = out.precision();
  out << std::fixed << std::setprecision(1) << "games " << summary.games << ": mean score "
      << summary.meanScore << ", best " << summary.bestScore << ", mean shots " << summary.meanShots
      << ", highest block " << summary.highestBlock << ", frames " << summary.totalFrames;
  if (summary.left > 0) out << ", " << summary.left << " left before the end";
  out << '\n';
  out.flags(flags);
  out.precision(precision);
}

}  // namespace app
