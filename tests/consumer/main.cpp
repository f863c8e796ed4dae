// The consumer program: with the engine linked in, or through a shared library that
// links it.
#include "read_amounts.h"

int main(int argc, char** argv) {
  return read_amounts(argc, argv);
}
