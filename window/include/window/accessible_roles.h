#pragma once

// The accessible roles Qt does not give the window's own classes by itself.

// From now on screen readers see Form1 as a frame, the role of a top-level window
// (Qt gives a plain widget the role of a filler), the reading box as read-only text
// (reading_box_accessible.h), and a Notice as a notification, which they announce
// when it is shown. Safe to call more than once.
void install_accessible_roles();
