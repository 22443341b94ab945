// The program's entry point: for now it reads the options and stops.

#include "app/options.h"

int main(int argc, char** argv) {
  app::OptionsResult parsed = app::ParseOptions(argc, argv);
  if (parsed.exitStatus) return *parsed.exitStatus;
  return 0;
}
