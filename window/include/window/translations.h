#pragma once

// The interface in the user's language.

class QCoreApplication;

// From now on every text of the interface is in the language the locale asks for,
// where the program has it (Thai, under LANG=th_TH.UTF-8, for instance), Qt's own
// texts that the window shows (the amount box's edit menu) included; in any other
// locale the texts stay as written. Call it before making the window.
void install_translations(QCoreApplication& app);
