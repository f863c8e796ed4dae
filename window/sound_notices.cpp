#include "window/sound_notices.h"

#include <array>

#include <QCoreApplication>

#include "window/notice.h"

namespace {

// By the cause's value.
constexpr std::array<const char*, 5> sentences{
    QT_TRANSLATE_NOOP("SoundNotice", "No sound: the program's sound module is missing."),
    QT_TRANSLATE_NOOP("SoundNotice", "No sound: no sound device could be opened."),
    QT_TRANSLATE_NOOP("SoundNotice", "The sound was cut short: the sound device stopped."),
    QT_TRANSLATE_NOOP("SoundNotice", "A word was left out: its recording cannot be played."),
    QT_TRANSLATE_NOOP("SoundNotice", "No microphone can be used, so nothing can be recorded."),
};
static_assert(sentences.size() == baht::sound_cause_lines.size());

}  // namespace

QString notice_for(baht::SoundCause cause) {
  return QCoreApplication::translate("SoundNotice", sentences[static_cast<std::size_t>(cause)]);
}

void tell(Notice& notice, const baht::SoundFailure& failure) {
  notice.tell(notice_for(failure.cause), QString::fromStdString(baht::describe(failure)));
}
