/*
 * Holds the speeches of the town and castle people and writes them, together with the story's
 * scene texts, as text files of fixed-size pages. WriteTexts takes the scenes from two lists and
 * the speeches from SpeechTexts, and PagesText lays all of them out in the same way. Scenes and
 * town speeches give one file each, while a castle speech is repeated for every distinct initial
 * among six characters.
 */
#include <set>

#include "common/text_record.h"
#include "content/tables/character_tables.h"
#include "content/tables/cut_scene_texts.h"
#include "content/tables/game_data.h"
#include "content/tables/game_files.h"
#include "content/tables/scene_texts.h"

namespace content {

// Each speech is one page; its first line follows the speaker's label, "NURSE:" and so on.
const std::vector<SpeechText>& SpeechTexts() {
  // The table is built on the first call and kept, so the returned reference stays valid. Each
  // kind needs at least eight pages, because WriteTexts asks for exactly eight, and a page has
  // room for five lines. The kind doubles as the file stem, so renaming one renames its file.
  static const std::vector<SpeechText> speeches = {
      {"Hospital",
       {{"Welcome to ", "Rest here if you are hurt.", "The doctor sees to everyone."},
        {"The doctor is very kind.", "He healed my leg last winter."},
        {"You must be ", "They say you fight the beasts", "that roam the roads. Be careful."},
        {"Herbs heal a little.", "Healing water heals more. But",
         "nothing beats a good night's rest."},
        {"If a friend has fallen, go", "to the priest at the church."},
        {"So many wounded this year.", "The wolves are bolder than ever."},
        {"Don't go into caves without", "medicine. Please. I mean it."},
        {"Shh! Patients are sleeping."}}},
      {"Church",
       {{"Welcome to ", "The priest can bring back the", "fallen, for a small gift."},
        {"I pray for our poor king.", "They say he is very ill."},
        {"The old books speak of the", "Zodiac, who reads the stars.", "I hope it is only a tale."},
        {"You must be ", "May the light keep you safe", "on your road."},
        {"Peace be with you."},
        {"The priest asks ten gold for", "every level of the fallen. It",
         "is a fair price for a life."},
        {"I come here every day. It is", "quiet, and nobody asks me to", "fetch water."},
        {"The stars look wrong.", "Have you noticed? They burn", "too bright."}}},
      {"Store",
       {{"Welcome to ", "The keeper has the best goods", "this side of the range."},
        {"Buy a scroll of fire. It", "burns every foe at once."},
        {"New stock comes in as you grow", "stronger. Come back often."},
        {"I carry boxes all day. My back", "is not what it was."},
        {"A better weapon makes all the", "difference. Your arm alone won't",
         "grow stronger, you know."},
        {"You must be ", "The keeper says you pay well.", "He likes that."},
        {"Armour is sold here too. Ask", "the keeper for the armour list."},
        {"No haggling! Prices are fixed."}}},
      {"Talk",
       {{"Welcome to ", "It's a quiet place. Mostly."},
        {"You must be ", "I heard about you from a", "merchant. You're taller than I", "thought."},
        {"Harbours will take you over", "the sea, for 25 gold a head."},
        {"The Under Pass runs beneath", "the great range, to the desert."},
        {"My grandfather saw a dragon", "once, in the east of the desert.", "He never went back."},
        {"They say a hermit lives in a", "cavern in the middle lands. He",
         "knows everything, and tells", "nothing."},
        {"Press the space bar on the", "road to see your party. Or so", "my son says."},
        {"Mind the wolves on the road."}}},
      {"Guard",
       {{"You must be ", "Welcome home, sir!"},
        {"All quiet at the gate, sir."},
        {"The men are ready, sir. Say the", "word and we march."},
        {"Welcome to ", "Nobody gets past us, sir."},
        {"I saw lights in the sky last", "night. Strange lights."},
        {"People like ", "keep this castle safe. We owe", "you that much."},
        {"The roads are dangerous now.", "Take care out there, sir."},
        {"Long live the king!"}}},
      {"King",
       {{"Welcome to ", "This castle is your home. Rest", "whenever you need."},
        {"My strength comes and goes.", "Do not worry for me. Go."},
        {"You must be ", "weary. Sit with me a moment."},
        {"People like ", "are the hope of this land."},
        {"The Zodiac waits. Every day he", "grows stronger. Do not tarry."},
        {"When I was young, I walked the", "roads as you do. It was a", "kinder world then."},
        {"Our doctor and priest are at", "your service, as is all I own."},
        {"Go with my blessing."}}},
      {"Castle",
       {{"Welcome to ", "Can I bring you anything?"},
        {"The beds are made, the fires", "are lit. All is well."},
        {"You must be ", "hungry. The kitchen is open."},
        {"People like ", "make this a good place to work."},
        {"I heard the guards talking.", "Something is wrong in the caves."},
        {"Mind the floor! I just", "washed it."},
        {"The library is full of old", "books about the stars. Nobody", "reads them."},
        {"Busy, busy, busy!"}}},
      {"Peasant",
       {{"Welcome to ", "The fields are good this year."},
        {"The harvest was poor. The", "frost came early."},
        {"You must be ", "the one they talk about in the", "village. Good luck to you."},
        {"People like ", "keep the beasts away from our", "fields. Thank you."},
        {"I saw a wolf as big as a cow.", "A cow! Well, a small cow."},
        {"My sheep are missing again."},
        {"Is it true the king is sick?"},
        {"Lovely weather, isn't it?"}}},
  };
  return speeches;
}

namespace {

// Gives every page exactly five records, so page p starts at record 5 * p whatever the length of
// the pages before it. The one-line page "Peace be with you." thus becomes its line and four empty
// ones, and eight pages make 40 records.
std::string PagesText(const TextPages& pages, int count) {
  common::RecordWriter w;
  // The count must not exceed the number of pages, as the index below is not checked. Pages beyond
  // the count are left out, and a count of zero gives no records.
  for (int p = 0; p < count; ++p) {
    for (size_t line = 0; line < 5; ++line) {
      const auto& page = pages[static_cast<size_t>(p)];
      // The length test comes first, so a short page is never read past its end. A sixth line on a
      // page would not be written.
      w.Str(line < page.size() ? page[line] : "").EndLine();
    }
  }
  return w.Text();
}

}  // namespace

void WriteTexts(const std::filesystem::path& gameDir) {
  // Both functions must return the same vector type, or this list of pointers would not compile.
  // The length of each file comes from scene.pages, not from the size of the text, so the two have
  // to be kept in step.
  for (const auto* texts : {&SceneTexts(), &CutSceneTexts()})
    for (const auto& scene : *texts)
      WriteGameFile(gameDir, scene.stem + ".TXT", PagesText(scene.text, scene.pages));
  // Town people speak from the plain files; castle people from files named by the first
  // letter of the leader's name, so each possible leader's castle has its own.
  std::set<char> initials;
  // A set, so characters who share an initial share one group of files instead of having the same
  // files written twice.
  for (int k = 0; k < 6; ++k) initials.insert(Characters()[k].name[0]);
  for (const auto& speech : SpeechTexts()) {
    // The castle kinds are recognised by name alone. A new castle kind has to be added here too,
    // otherwise it gets a single file without an initial.
    const bool castle = speech.kind == "Guard" || speech.kind == "King" ||
                        speech.kind == "Castle" || speech.kind == "Peasant";
    // Built once per speech, since the text is the same for every initial and only the file name
    // differs.
    const auto text = PagesText(speech.text, 8);
    if (!castle) {
      WriteGameFile(gameDir, speech.kind + ".TXT", text);
      continue;
    }
    // An initial 'X' would give XGuard.TXT, XKing.TXT, XCastle.TXT and XPeasant.TXT. With six
    // different initials that makes 24 castle files beside the four town files.
    for (char initial : initials)
      WriteGameFile(gameDir, std::string(1, initial) + speech.kind + ".TXT", text);
  }
}

}  // namespace content
