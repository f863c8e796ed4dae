// A signal that comes while the window speaks: the walk ends at once and the window
// quits through Qt's own quit. Interrupting speech is for good, so this test has a
// program of its own.

#include "window/signal_quit.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "disk_driver.h"
#include "walks.h"
#include "window/form1.h"

namespace baht::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST_F(DiskDriver, ASignalDuringAWalkEndsItAndQuitsTheWindow) {
  int argc = 1;
  char name[] = "signal_quit_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  // As a terminal starts the program, whatever this test was started with.
  ASSERT_NE(signal(SIGTERM, SIG_DFL), SIG_ERR);

  const SignalQuit quit;
  SdlSound sound;
  Form1 form(sound, clips);
  form.show();
  form.Text1->setText("999999999999999.99");  // 34 clips, 1.36 s
  const std::size_t whole_walk = walk_of(form.words()).size() * clip_frames;

  // The signal comes once the walk's sound has reached the capture.
  std::thread signaller([this] {
    if (wait_until_written(capture, 10s)) ::kill(::getpid(), SIGTERM);
  });
  QTimer::singleShot(0, form.Command1, &QPushButton::click);
  // A bound for a quit that never comes, not a measure of speed.
  QTimer::singleShot(10s, [] { QCoreApplication::exit(99); });
  const int status = QApplication::exec();
  signaller.join();

  EXPECT_EQ(status, 0) << "the event loop did not quit";
  EXPECT_EQ(quit.received(), SIGTERM);
  EXPECT_FALSE(form.isVisible()) << "Qt's quit closes the window";
  sound.rest();
  const Samples captured = read_capture(capture);
  const auto heard = static_cast<std::size_t>(
      std::count_if(captured.begin(), captured.end(), [](std::int16_t s) { return s != 0; }));
  EXPECT_GT(heard, 0U);
  EXPECT_LT(heard, whole_walk / 2) << "the walk went on after the signal";
}

}  // namespace
}  // namespace baht::test
