#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::RunnerOptions options;
  int status = app::ParseOptions(args, options, std::cerr);
  if (status >= 0) return status;
  // A person typing the commands gets a prompt; a pipe does not.
  options.prompt = options.script == "-" && isatty(STDIN_FILENO);
  return app::RunGame(options, std::cout, std::cerr);
}
