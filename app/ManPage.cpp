#include "app/ManPage.hpp"

#include <cctype>
#include <sstream>
#include <string_view>
#include <utility>

namespace app {

namespace {

// Backslashes and leading dots stay literal. The dashes of an option (--data-dir, and
// the lone - for standard input) are minus signs, so that readers can search for them
// and copy them; a word's hyphen (per-user) stays a hyphen.
std::string Escaped(std::string_view text) {
  std::string out;
  if (!text.empty() && (text.front() == '.' || text.front() == '\'')) out += "\\&";
  bool inOption = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool wordStart = i == 0 || text[i - 1] == ' ' || text[i - 1] == '(';
    if (wordStart) inOption = c == '-';
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && inOption) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

std::size_t IndentOf(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? line.size() : first;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "--script FILE" in bold with its value in italics; "0" in bold.
std::string Term(std::string_view term) {
  const std::size_t space = term.find(' ');
  std::string out = "\\fB" + Escaped(term.substr(0, space)) + "\\fR";
  if (space != std::string_view::npos) out += " \\fI" + Escaped(Trimmed(term.substr(space))) + "\\fR";
  return out;
}

std::string Title(std::string_view heading) {
  std::string out(Trimmed(heading.substr(0, heading.size() - 1)));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Lowered(std::string text) {
  if (!text.empty()) text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  return text;
}

class RoffWriter {
 public:
  explicit RoffWriter(ManPageFacts facts) : facts_(std::move(facts)) {
    out_ << ".TH TWOFOLD 6 \"\" \"twofold " << facts_.version << "\" \"Games\"\n"
         << ".SH NAME\ntwofold \\- " << Escaped(Lowered(facts_.description)) << "\n";
  }

  void Line(std::string_view line) {
    const std::size_t indent = IndentOf(line);
    if (indent == line.size()) {
      paragraphOpen_ = false;
    } else if (line.rfind("usage:", 0) == 0) {
      Synopsis(Trimmed(line.substr(6)));
    } else if (indent == 0 && line.back() == ':') {
      Section(Title(line));
    } else if (indent == 0) {
      Prose(line);
    } else if (entryIndent_ > 0 && indent > entryIndent_) {
      Continued(line);
    } else if (const std::size_t gap = line.find("  ", indent); gap != std::string_view::npos) {
      Entry(indent, line.substr(indent, gap - indent), line.substr(gap));
    } else {
      Prose(line);
    }
  }

  std::string Text() const { return out_.str(); }

 private:
  // The prose that follows the synopsis describes the program, after one sentence of
  // what it is.
  void Synopsis(std::string_view usage) {
    const std::size_t space = usage.find(' ');
    out_ << ".SH SYNOPSIS\n.B " << Escaped(usage.substr(0, space)) << "\n";
    if (space != std::string_view::npos) out_ << Escaped(Trimmed(usage.substr(space))) << "\n";
    out_ << ".SH DESCRIPTION\n.B twofold\nis " << Escaped(Lowered(facts_.description)) << ".\n";
  }
  void Section(const std::string& title) {
    out_ << ".SH " << title << "\n";
    titled_ = true;
    entryIndent_ = 0;
    paragraphOpen_ = false;
  }
  void Prose(std::string_view line) {
    if (!paragraphOpen_) out_ << ".PP\n";
    out_ << Escaped(Trimmed(line)) << "\n";
    paragraphOpen_ = true;
    entryIndent_ = 0;
  }
  // Entries before any titled group are the options.
  void Entry(std::size_t indent, std::string_view term, std::string_view text) {
    if (!titled_ && !optionsOpened_) out_ << ".SH OPTIONS\n";
    optionsOpened_ = true;
    entryIndent_ = indent;
    out_ << ".TP\n" << Term(term) << "\n" << Escaped(Trimmed(text)) << "\n";
    paragraphOpen_ = true;
  }
  void Continued(std::string_view line) { out_ << Escaped(Trimmed(line)) << "\n"; }

  ManPageFacts facts_;
  std::ostringstream out_;
  std::size_t entryIndent_ = 0;  // the indent of the entries being listed, 0 outside a list
  bool paragraphOpen_ = false;
  bool titled_ = false;
  bool optionsOpened_ = false;
};

}  // namespace

std::string ManPageFromUsage(const std::string& usage, const ManPageFacts& facts) {
  RoffWriter writer(facts);
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) writer.Line(line);
  return writer.Text();
}

}  // namespace app
