// The people's talk: when the walker bumps into a person, one page of what that kind of person
// says, picked at random from the first eight pages of its SpeechFile and headed by the speaker's
// label. A few first lines are completed with the leader's name or the place's name. The town
// program talks inside its buildings; the castle's fuller form also knows the castle's own people,
// who speak from files named by the leader's initial.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/module.h"
#include "place/place.h"

namespace place {

// The label that heads a speech: "NURSE", "GUARD", ...; empty for a kind the form does not know.
std::string_view SpeakerLabel(TalkForm form, std::string_view speechKind);

// The first line as shown: "You must be ", "Welcome to " and, in the castle, "People like " are
// completed when the line is exactly that text; any other line is shown as it is. The leader's
// name comes without its trailing blanks.
std::string CompletedFirstLine(TalkForm form, std::string_view first, std::string_view leaderName,
                               std::string_view placeName);

// The page to show, 1..8: the generator reseeded from the clock, then one choice among eight.
int16_t ChooseSpeechPage(common::Module& m);

// SpeechPrefix + SpeechKind + ".TXT" in the castle, SpeechKind + ".TXT" in the town.
std::string SpeechFileName(const Place& p);

// Shows what the person says until a key is pressed, then draws the place's name, the screen and
// the walker again where it stands.
void Talk(Place& p);

}  // namespace place
