#pragma once

// Reads each argument as an amount with the engine and prints the engine's version
// (the text and BAHT_READING_VERSION), then per amount the reading and its spoken
// words, and on a line of its own its English words. The exit status is 1 when an
// amount has no reading, 2 when the engine reads one otherwise from its UTF-8 than
// from its UTF-16, or when the version macros differ from baht::version.
int read_amounts(int argc, char** argv);
