#pragma once

// Speaking from the window without freezing it, and quieting it at once.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include "speech/sound.h"
#include "speech/sound_failure.h"
#include "speech/speaker.h"

class QAbstractButton;
class QEvent;

// The key that quits the program from any of its windows, also while it speaks.
inline constexpr QKeyCombination quit_key = Qt::CTRL | Qt::Key_Q;

// The walks of a program's windows, spoken by its one speaker, and the user's input
// while they are heard. speak() returns once its walk has been heard; meanwhile the
// windows paint, their timers fire and they answer the desktop and screen readers,
// while the keys and clicks made meanwhile are held, to be handled in the order they
// came once the walk has ended, so that nothing changes what is being spoken. What
// quiets the program is not held: Escape stops the walk at once, and a window closing
// and quit_key go through; a program that quits ends every walk.
//
// A press that starts a walk (the window's Sound, the recorder's Play) asks
// mayStart() first: however many of them are made during one walk, they give one
// more walk after it at most, and none once that walk was stopped.
class Walks : public QObject {
  Q_OBJECT

 public:
  // Speaks through `speaker`, which must outlive this object.
  explicit Walks(baht::Speaker& speaker, QObject* parent = nullptr);
  ~Walks() override;

  // Has the speaker speak `walk` and returns once it has been heard, or was stopped,
  // with what kept any of its clips from being heard, each also written to standard
  // error. Returns at once, with nothing, for a walk of no clips, and as soon as the
  // program quits. One walk at a time: a press during a walk asks mayStart(), which
  // says no.
  [[nodiscard]] baht::SoundFailures speak(baht::Walk walk);

  // Ends the walk under way at once; the presses made during it give no more walk.
  // Nothing happens while nothing is spoken.
  void stop();

  [[nodiscard]] bool walking() const { return walking_; }

  // The presses of `button` start walks. A press is told apart by the walk during
  // which its input was made, found as the button goes down, since it may click only
  // later (the release of the mouse, a key's release). Its access key, held during a
  // walk, clicks at once once handled, rather than after the moment it shows the
  // button down, so that its click is not mistaken for a later one's.
  void watch(QAbstractButton* button);

  // Clicks `button` for a key that presses it from elsewhere (Enter in a text box):
  // animated, showing the button down for a moment first, as its access key does;
  // for a key held during a walk and handled now, at once, so that the click keeps its
  // place among the input held with it and follows the walk without a pause.
  void clickForKey(QAbstractButton* button) const;

  // Whether the press of `source` under way may start a walk now: yes for a press
  // made while nothing is spoken; for one made during a walk, yes for the first once
  // that walk has ended, unless it was stopped. A press during a walk that was not
  // held, as a screen reader's is not, waits in order with the held input: once the
  // walk has ended, `press_again` makes it again.
  [[nodiscard]] bool mayStart(const QObject* source, std::function<void()> press_again);

 signals:
  void walkingChanged(bool walking);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The input of the user held during a walk, and the presses waiting for it to end.
  struct Held {
    int made_during = 0;       // the walk during which it came
    QPointer<QObject> target;  // where the event was going
    std::unique_ptr<QEvent> event;
    std::function<void()> press;  // or, instead of an event, a press to make again
  };

  // Handles what was held, in order; a walk started meanwhile holds what comes during
  // it behind the rest.
  void handleHeld();

  baht::Speaker& speaker_;
  bool walking_ = false;
  int walk_ = 0;      // the walk under way, or the last one; the first is 1
  int answered_ = 0;  // the last walk whose presses have had their one more, or were stopped
  std::deque<Held> held_;
  bool handling_held_ = false;
  std::optional<int> replaying_;  // the walk during which the held input being handled came
  // For each watched button, the walk during which the input of its press under way
  // came (none: while nothing was spoken).
  std::map<const QObject*, std::optional<int>> press_made_during_;
};
