#include "board/SavedGameReader.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/store/JsonNesting.hpp"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxInt = std::numeric_limits<int>::max();

// A value as the parser hands it over, before its member says what it may be.
struct Value {
  enum class Kind : unsigned char { Missing, Null, Number, Bool, Other };
  Kind kind = Kind::Missing;
  double number = 0;
  bool flag = false;
};

std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

std::string Shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The checks of single values. Reading stops at the first fault; the fault is the
// sentence for the log.
class Checks {
 public:
  const std::string& problem() const { return problem_; }

  bool Fail(std::string text) {
    if (problem_.empty()) problem_ = std::move(text);
    return false;
  }

  // A number where one belongs; a missing member reads as 0.
  bool Number(const Value& value, const char* key, double& out) {
    if (value.kind == Value::Kind::Missing) {
      out = 0;
      return true;
    }
    if (value.kind != Value::Kind::Number) return Fail(Quoted(key) + " is not a number");
    out = value.number;
    if (!std::isfinite(out)) return Fail(Quoted(key) + " is not finite");
    return true;
  }

  bool Whole(const Value& value, const char* key, int min, int max, int& out) {
    double number = 0;
    if (!Number(value, key, number)) return false;
    if (number != std::floor(number) || number < min || number > max) {
      return Fail(Quoted(key) + " is out of range");
    }
    out = static_cast<int>(number);
    return true;
  }

  bool Float(const Value& value, const char* key, float& out) {
    double number = 0;
    if (!Number(value, key, number)) return false;
    if (std::fabs(number) > std::numeric_limits<float>::max()) return Fail(Quoted(key) + " is too large");
    out = static_cast<float>(number);
    return true;
  }

  bool Bool(const Value& value, const char* key, bool& out) {
    if (value.kind == Value::Kind::Missing) {
      out = false;
      return true;
    }
    if (value.kind != Value::Kind::Bool) return Fail(Quoted(key) + " is not true or false");
    out = value.flag;
    return true;
  }

  // Play never leaves the board above its start or far below the launcher: a record
  // that does would have the game wait for shots that never land.
  bool BoardPos(const Value& value, float& out) {
    if (!Float(value, "boardPos", out)) return false;
    const float low = SavedGame::LowestBoardPos - SavedGame::BoardPosSlackBelow;
    const float high = SavedGame::HighestBoardPos + SavedGame::BoardPosSlackAbove;
    if (out >= low && out <= high) return true;
    return Fail("\"boardPos\" is " + Shown(out) + ", where the board never is in play (" + Shown(low) +
                " to " + Shown(high) + ")");
  }

  // A board that rises, stands still or leaves the screen in a frame is no game.
  bool Speed(const Value& value, float& out) {
    if (!Float(value, "boardMoveDownSpeed", out)) return false;
    if (out >= SavedGame::MinBoardMoveDownSpeed && out <= SavedGame::MaxBoardMoveDownSpeed) return true;
    return Fail("\"boardMoveDownSpeed\" is " + Shown(out) + ", not a speed the board sinks at" +
                SpeedRange());
  }

  static std::string SpeedRange() {
    return " (" + Shown(SavedGame::MinBoardMoveDownSpeed) + " to " + Shown(SavedGame::MaxBoardMoveDownSpeed) +
           ")";
  }

 private:
  std::string problem_;
};

bool IsBlockValue(int value) {
  return value >= SavedGame::MinBlockValue && value <= SavedGame::MaxBlockValue && (value & (value - 1)) == 0;
}

// What each open array or object of the text is to the record.
enum class Level : unsigned char { Record, Blocks, Block, Shot, Skipped };

// The members the game reads: of the record, then of a block and of a cell.
enum class Field : unsigned char {
  None,
  Score,
  BoardPos,
  Speed,
  CongratsNum,
  DidUseContinue,
  CurBulletVal,
  Blocks,
  ShootedBullet,
  Row,
  Col,
  IsCoin,
  CurNumber,
};

struct FieldName {
  Field field;
  const char* name;
};

constexpr FieldName kRecordFields[] = {
    {Field::Score, "score"},
    {Field::BoardPos, "boardPos"},
    {Field::Speed, "boardMoveDownSpeed"},
    {Field::CongratsNum, "congratsNum"},
    {Field::DidUseContinue, "didUseContinue"},
    {Field::CurBulletVal, "curBulletVal"},
    {Field::Blocks, "blocks"},
    {Field::ShootedBullet, "shootedBullet"},
};
constexpr FieldName kBlockFields[] = {
    {Field::Row, "row"},
    {Field::Col, "col"},
    {Field::IsCoin, "isCoin"},
    {Field::CurNumber, "curNumber"},
};
constexpr FieldName kCellFields[] = {{Field::Row, "row"}, {Field::Col, "col"}};

template <std::size_t N>
Field FieldNamed(const std::string& key, const FieldName (&fields)[N]) {
  for (const FieldName& known : fields) {
    if (key == known.name) return known.field;
  }
  return Field::None;
}

// What a cell of the board holds so far, for the two-pieces and pending-shot checks.
enum class Piece : unsigned char { None, Coin, Block };

// nlohmann's SAX interface: the parser calls one function per value, key and bracket,
// and stops when one returns false.
class RecordReader {
 public:
  bool null() { return Scalar({Value::Kind::Null}); }
  bool boolean(bool flag) { return Scalar({Value::Kind::Bool, 0, flag}); }
  bool number_integer(Json::number_integer_t number) { return Scalar(NumberOf(static_cast<double>(number))); }
  bool number_unsigned(Json::number_unsigned_t number) {
    return Scalar(NumberOf(static_cast<double>(number)));
  }
  bool number_float(Json::number_float_t number, const Json::string_t&) { return Scalar(NumberOf(number)); }
  bool string(Json::string_t&) { return Scalar({Value::Kind::Other}); }
  bool binary(Json::binary_t&) { return Scalar({Value::Kind::Other}); }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool key(Json::string_t& name);
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) {
    ++events_;
    return false;
  }

  std::size_t events() const { return events_; }
  const std::string& problem() const { return checks_.problem(); }
  // The checks that need the whole record: once the parse is through.
  bool Finish();
  SavedGame Take() { return std::move(game_); }

 private:
  static Value NumberOf(double number) { return {Value::Kind::Number, number}; }

  bool Scalar(const Value& value);
  bool Open(bool isObject);
  bool Close();
  bool RecordMember(const Value& value);
  bool OpenInRecord(bool isObject, Level& next);
  bool BlockMember(const Value& value);
  bool CellMember(const Value& value);
  void StartBlocks();
  void StartBlock();
  bool EndBlock();
  bool EndBlocks();
  Piece& PieceAt(int row, int col) {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  }

  Checks checks_;
  SavedGame game_;
  std::size_t events_ = 0;
  // The open arrays and objects, outermost first; ReadSavedGame has measured the depth.
  std::array<Level, engine::kMaxJsonNesting> levels_{};
  std::size_t depth_ = 0;
  Field field_ = Field::None;  // the member whose value comes next
  bool speedRead_ = false;
  // The list of blocks being read: the cells taken so far, whether two pieces met in
  // one, and the block being read with its number, which counts only for a block.
  std::array<std::array<Piece, SavedGame::ColCount>, SavedGame::RowCount> cells_{};
  bool sharedCell_ = false;
  SavedBlock block_;
  Value blockNumber_;
  BlockCoor shot_{0, 0};  // the pending shot's cell while it is read
};

bool RecordReader::key(Json::string_t& name) {
  ++events_;
  switch (levels_[depth_ - 1]) {
    case Level::Record: field_ = FieldNamed(name, kRecordFields); break;
    case Level::Block: field_ = FieldNamed(name, kBlockFields); break;
    case Level::Shot: field_ = FieldNamed(name, kCellFields); break;
    default: field_ = Field::None; break;
  }
  return true;
}

bool RecordReader::Scalar(const Value& value) {
  ++events_;
  if (depth_ == 0) {
    return checks_.Fail(value.kind == Value::Kind::Null ? "the stored record is null"
                                                        : "the stored record is not an object");
  }
  switch (levels_[depth_ - 1]) {
    case Level::Record: return RecordMember(value);
    case Level::Blocks: return checks_.Fail("an element of \"blocks\" is not an object");
    case Level::Block: return BlockMember(value);
    case Level::Shot: return CellMember(value);
    case Level::Skipped: return true;
  }
  return true;
}

bool RecordReader::Open(bool isObject) {
  ++events_;
  if (depth_ == levels_.size()) {
    return checks_.Fail("the stored text nests deeper than " + std::to_string(engine::kMaxJsonNesting) +
                        " levels");
  }
  Level next = Level::Skipped;
  if (depth_ == 0) {
    if (!isObject) return checks_.Fail("the stored record is not an object");
    next = Level::Record;
  } else {
    switch (levels_[depth_ - 1]) {
      case Level::Record:
        if (!OpenInRecord(isObject, next)) return false;
        break;
      case Level::Blocks:
        if (!isObject) return checks_.Fail("an element of \"blocks\" is not an object");
        StartBlock();
        next = Level::Block;
        break;
      // A list or an object where a block or a cell wants a number or a flag.
      case Level::Block:
        if (!BlockMember({Value::Kind::Other})) return false;
        break;
      case Level::Shot:
        if (!CellMember({Value::Kind::Other})) return false;
        break;
      case Level::Skipped: break;
    }
  }
  levels_[depth_++] = next;
  return true;
}

bool RecordReader::OpenInRecord(bool isObject, Level& next) {
  switch (field_) {
    case Field::None: next = Level::Skipped; return true;
    case Field::Blocks:
      if (isObject) return checks_.Fail("\"blocks\" is not a list");
      StartBlocks();
      next = Level::Blocks;
      return true;
    case Field::ShootedBullet:
      if (!isObject) return checks_.Fail("\"shootedBullet\" is not a cell");
      shot_ = BlockCoor(0, 0);
      next = Level::Shot;
      return true;
    default: return RecordMember({Value::Kind::Other});
  }
}

bool RecordReader::Close() {
  ++events_;
  const Level closing = levels_[--depth_];
  switch (closing) {
    case Level::Block: return EndBlock();
    case Level::Blocks: return EndBlocks();
    case Level::Shot: game_.shootedBullet = shot_; return true;
    default: return true;
  }
}

bool RecordReader::RecordMember(const Value& value) {
  switch (field_) {
    case Field::None: return true;
    case Field::Score: return checks_.Whole(value, "score", 0, kMaxInt, game_.score);
    case Field::BoardPos: return checks_.BoardPos(value, game_.boardPos);
    case Field::Speed: speedRead_ = true; return checks_.Speed(value, game_.boardMoveDownSpeed);
    case Field::CongratsNum: return checks_.Whole(value, "congratsNum", 0, kMaxInt, game_.congratsNum);
    case Field::DidUseContinue: return checks_.Bool(value, "didUseContinue", game_.didUseContinue);
    case Field::CurBulletVal:
      if (!checks_.Whole(value, "curBulletVal", 0, SavedGame::MaxBlockValue, game_.curBulletVal))
        return false;
      if (game_.curBulletVal == 0 || IsBlockValue(game_.curBulletVal)) return true;
      return checks_.Fail("\"curBulletVal\" is not a power of two from 2 to 2^30");
    case Field::Blocks: return checks_.Fail("\"blocks\" is not a list");
    case Field::ShootedBullet:
      if (value.kind != Value::Kind::Null) return checks_.Fail("\"shootedBullet\" is not a cell");
      game_.shootedBullet.reset();
      return true;
    default: return true;
  }
}

bool RecordReader::BlockMember(const Value& value) {
  switch (field_) {
    case Field::Row: return checks_.Whole(value, "row", 0, SavedGame::RowCount - 1, block_.row);
    case Field::Col: return checks_.Whole(value, "col", 0, SavedGame::ColCount - 1, block_.col);
    case Field::IsCoin: return checks_.Bool(value, "isCoin", block_.isCoin);
    // Written for coins too, but a coin's number means nothing when it comes back:
    // whether it counts is known once the whole block is read.
    case Field::CurNumber: blockNumber_ = value; return true;
    default: return true;
  }
}

bool RecordReader::CellMember(const Value& value) {
  switch (field_) {
    case Field::Row: return checks_.Whole(value, "row", 0, SavedGame::RowCount - 1, shot_.row);
    case Field::Col: return checks_.Whole(value, "col", 0, SavedGame::ColCount - 1, shot_.col);
    default: return true;
  }
}

// A later list of blocks replaces an earlier one, as a later member does.
void RecordReader::StartBlocks() {
  game_.blocks.clear();
  cells_ = {};
  sharedCell_ = false;
}

void RecordReader::StartBlock() {
  block_ = SavedBlock{};
  blockNumber_ = Value{};
}

bool RecordReader::EndBlock() {
  if (!block_.isCoin) {
    if (!checks_.Whole(blockNumber_, "curNumber", SavedGame::MinBlockValue, SavedGame::MaxBlockValue,
                       block_.curNumber)) {
      return false;
    }
    if (!IsBlockValue(block_.curNumber)) return checks_.Fail("a block's \"curNumber\" is not a power of two");
  }
  Piece& cell = PieceAt(block_.row, block_.col);
  // Said once the whole list is read: a broken block further on is the worse fault.
  if (cell != Piece::None) sharedCell_ = true;
  cell = block_.isCoin ? Piece::Coin : Piece::Block;
  game_.blocks.push_back(block_);
  return true;
}

bool RecordReader::EndBlocks() { return !sharedCell_ || checks_.Fail("two pieces share a cell"); }

bool RecordReader::Finish() {
  if (game_.shootedBullet && PieceAt(game_.shootedBullet->row, game_.shootedBullet->col) != Piece::Block) {
    return checks_.Fail("\"shootedBullet\" names no numbered block");
  }
  if (speedRead_) return true;
  return checks_.Fail("\"boardMoveDownSpeed\" is missing, and a board in play always sinks" +
                      Checks::SpeedRange());
}

}  // namespace

SavedGameReading ReadSavedGameInOnePass(std::string_view text) {
  SavedGameReading reading;
  RecordReader reader;
  const bool parsed = Json::sax_parse(text.begin(), text.end(), &reader);
  reading.parserEvents = reader.events();
  if (!parsed || !reader.Finish()) {
    reading.problem = reader.problem().empty() ? "the stored text is not JSON" : reader.problem();
    return reading;
  }
  reading.game = reader.Take();
  return reading;
}
