#include "board/SavedGameRecord.hpp"

#include <nlohmann/json.hpp>

#include "board/SavedGameReader.hpp"
#include "engine/store/JsonNesting.hpp"

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

nlohmann::ordered_json SavedGameToJson(const SavedGame& game) {
  // An ordered_json object keeps its members in the order they are added, so the order of these
  // assignments is the order in the stored text.
  Json record = Json::object();
  record["score"] = game.score;
  record["boardPos"] = game.boardPos;
  record["boardMoveDownSpeed"] = game.boardMoveDownSpeed;
  record["congratsNum"] = game.congratsNum;
  record["didUseContinue"] = game.didUseContinue;
  record["curBulletVal"] = game.curBulletVal;
  Json blocks = Json::array();
  for (const SavedBlock& block : game.blocks) {
    Json element = Json::object();
    element["row"] = block.row;
    element["col"] = block.col;
    element["isCoin"] = block.isCoin;
    element["curNumber"] = block.curNumber;
    blocks.push_back(std::move(element));
  }
  record["blocks"] = std::move(blocks);
  if (game.shootedBullet) {
    record["shootedBullet"] = Json{{"row", game.shootedBullet->row}, {"col", game.shootedBullet->col}};
  } else {
    // Written as null rather than left out, so the member is present in each record;
    // ReadPendingShot reads null as no shot.
    record["shootedBullet"] = nullptr;
  }
  return record;
}

std::string SavedGameToText(const SavedGame& game) { return SavedGameToJson(game).dump(); }

// The checks that need no parser come first. The depth is measured before the length
// is looked at, so that text damaged into a hundred thousand levels is reported as
// such; text of megabytes never reaches the parser either way.
SavedGameReading ReadSavedGame(std::string_view text) {
  SavedGameReading reading;
  if (text.empty()) return reading;
  // The JSON parser stops at a NUL byte; whatever hides behind one is not a record.
  if (text.find('\0') != std::string_view::npos) {
    reading.problem = "the stored text is not JSON";
  } else if (!engine::JsonNestsWithin(text)) {
    reading.problem =
        "the stored text nests deeper than " + std::to_string(engine::kMaxJsonNesting) + " levels";
  } else if (text.size() > SavedGame::MaxTextBytes) {
    reading.problem = "the stored text is " + std::to_string(text.size()) + " bytes long, more than the " +
                      std::to_string(SavedGame::MaxTextBytes) + " a record may take";
  } else {
    reading = ReadSavedGameInOnePass(text);
  }
  return reading;
}
