// A C++ program that only returns: what any program on this machine takes to start
// and end, against which baht-words on an empty input is timed.

int main() {
  return 0;
}
