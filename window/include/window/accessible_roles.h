#pragma once

// The accessible roles Qt does not give the window's own classes by itself.

// From now on screen readers see Form1 as a frame, the role of a top-level window
// (Qt gives a plain widget the role of a filler), the reading box as read-only text
// (reading_box_accessible.h), and a Notice and an Announcer as notifications, which
// they announce when they are shown. Safe to call more than once.
void install_accessible_roles();

#include <QString>

// A caption as a screen reader should say it: without its access key, whether it is
// marked inside a word ("&Play": "Play") or, as Thai captions mark it, after the
// caption in parentheses ("อัดเสียง (&R)": "อัดเสียง"), which a screen reader would
// otherwise read out as a letter.
[[nodiscard]] QString caption_as_spoken(const QString& caption);
