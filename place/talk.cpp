#include "place/talk.h"

#include <array>

#include "common/character_table.h"
#include "common/dialogue.h"
#include "common/party_pictures.h"
#include "common/text.h"
#include "common/text_record.h"
#include "place/place_screen.h"

namespace place {

namespace {

struct Speaker {
  std::string_view kind, label;
  bool inTown, inCastle;
};

// The same kind has the same label in both programs; each program knows only its own people.
constexpr std::array<Speaker, 8> kSpeakers = {{
    {"Hospital", "NURSE", true, true},
    {"Talk", "VILLAGER", true, true},
    {"Church", "VILLAGER", true, true},
    {"Store", "WORKER", true, false},
    {"King", "KING", false, true},
    {"Peasant", "PEASANT", false, true},
    {"Castle", "SERVANT", false, true},
    {"Guard", "GUARD", false, true},
}};

enum class Filling { LeaderAndStop, PlaceAndStop, Leader };

struct Completion {
  std::string_view first;
  Filling filling;
  bool inTown;
};

constexpr std::array<Completion, 3> kCompletions = {{
    {"You must be ", Filling::LeaderAndStop, true},
    {"Welcome to ", Filling::PlaceAndStop, true},
    {"People like ", Filling::Leader, false},
}};

constexpr int kPagesToChooseFrom = 8, kLinesPerPage = 5;

}  // namespace

std::string_view SpeakerLabel(TalkForm form, std::string_view speechKind) {
  for (const Speaker& s : kSpeakers)
    if (s.kind == speechKind && (form == TalkForm::Town ? s.inTown : s.inCastle)) return s.label;
  return {};
}

std::string CompletedFirstLine(TalkForm form, std::string_view first, std::string_view leaderName,
                               std::string_view placeName) {
  std::string line(first);
  for (const Completion& c : kCompletions) {
    // The whole line must match, its trailing blank included, so at most one rule applies.
    if (c.first != first || (form == TalkForm::Town && !c.inTown)) continue;
    const std::string leader = common::Trimmed(leaderName);
    switch (c.filling) {
      case Filling::LeaderAndStop:
        return line + leader + ".";
      case Filling::PlaceAndStop:
        return line + std::string(placeName) + ".";
      case Filling::Leader:
        return line + leader;
    }
  }
  return line;
}

int16_t ChooseSpeechPage(common::Module& m) {
  m.random.Reseed(m.machine.Timer());
  return static_cast<int16_t>(m.random.Choose(kPagesToChooseFrom));
}

std::string SpeechFileName(const Place& p) {
  if (p.form.talk == TalkForm::Castle) return p.SpeechPrefix + p.SpeechKind + ".TXT";
  return p.SpeechKind + ".TXT";
}

void Talk(Place& p) {
  const int16_t page = ChooseSpeechPage(p);
  // Pages are read in order up to the one chosen; the items of the pages after it are never read.
  std::array<std::string, kLinesPerPage> lines;
  common::RecordReader speech(p.machine.Files().Read(SpeechFileName(p)));
  for (int k = 1; k <= page; ++k)
    for (std::string& line : lines) line = speech.ReadString();
  common::DialoguePanel(p, p.Walker.y);
  const std::string_view label = SpeakerLabel(p.form.talk, p.SpeechKind);
  common::LoadMemberName(p, 1);
  lines[0] = CompletedFirstLine(p.form.talk, lines[0], p.MemberName, p.PlaceName());
  common::DrawPanelLine(p, std::string(label) + ":" + lines[0], 0, 150);
  for (int k = 1; k < kLinesPerPage; ++k) common::DrawPanelLine(p, lines[k], k, 150);
  p.machine.WaitKey();
  // The place's name, the screen and the walker over the panel.
  DrawPlaceName(p);
  LoadPlaceScreen(p, p.CurrentMapFile);
  common::PlaceWalker(p, p.Walker);
}

}  // namespace place
