// twofold_man_page FILE: writes the game's manual page (section 6) into FILE, from the
// same help text that `twofold --help` prints.

#include <fstream>
#include <iostream>

#include "app/CommandLine.hpp"
#include "app/ManPage.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: twofold_man_page FILE\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << app::ManPageFromUsage(app::UsageText(), {TWOFOLD_VERSION, TWOFOLD_DESCRIPTION});
  out.close();
  if (!out) {
    std::cerr << "twofold_man_page: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
