/*
 * Hands the command line to app::Run and exits with its result.
 */
#include "app/program.h"

int main(int argc, char** argv) { return app::Run(argc, argv); }
