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

QString text(std::u16string_view utf16) {
  return QString::fromUtf16(utf16.data(), std::ssize(utf16));
}

}  // namespace

QString notice_for(baht::SoundCause cause) {
  return QCoreApplication::translate("SoundNotice", sentences[static_cast<std::size_t>(cause)]);
}

std::optional<baht::Clip> clip_of(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  for (const baht::Clip& clip : baht::clip_table) {
    if (clip.name == stem) return clip;
  }
  return std::nullopt;
}

QString notice_for(const baht::SoundFailure& failure, const std::filesystem::path& own_folder) {
  const auto clip =
      failure.cause == baht::SoundCause::clip_skipped ? clip_of(failure.clip) : std::nullopt;
  if (!clip) return notice_for(failure.cause);
  const bool own = !own_folder.empty() && failure.clip.parent_path() == own_folder;
  return (own ? QCoreApplication::translate(
                    "SoundNotice", "“%1” was left out: your recording of it cannot be played.")
              : QCoreApplication::translate("SoundNotice",
                                            "“%1” was left out: its recording cannot be played."))
      .arg(text(clip->word));
}

void tell(Notice& notice, const baht::SoundFailure& failure,
          const std::filesystem::path& own_folder) {
  notice.tell(notice_for(failure, own_folder), QString::fromStdString(failure.detail));
}
