#include "common/programs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <new>
#include <regex>

#include "common/module.h"
#include "common/text_record.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/error_text.h"
#include "tests/support/temp_game_folder.h"

namespace {

using common::Program;
using common::RecordWriter;
using platform::Machine;
using testing_support::ErrorOf;
using testing_support::TempGameFolder;

// Test programs. Like the game's, each keeps its state inside its run; what one tells the test
// it writes to a file, the only thing besides waiting keys that outlives a program.
void First(Machine& machine) {
  common::Module m(machine, "GAME");
  m.random.Next();
  m.MenuChoice = 5;
  m.PartyLine[1] = 3;
  machine.Screen().Clear(44);
  machine.Screen().SetPaletteEntry(1, 63, 63, 63);
  machine.Keys().Push(platform::Key::Char('k'));  // typed, not yet read
  machine.Files().Rewrite("First.TXT", RecordWriter().Int(m.random.Seed()).EndLine().Text());
  common::StartProgram(machine, "second.gam");
}

void Second(Machine& machine) {
  common::Module m(machine, "SECOND");
  RecordWriter w;
  w.Int(m.random.Seed()).Int(m.MenuChoice).Int(m.PartyLine[1]);
  w.Int(machine.Screen().Point(0, 0)).Int(machine.Screen().GetPaletteEntry(1).blue);
  w.Str(machine.PollKey()).EndLine();
  machine.Files().Rewrite("Second.TXT", w.Text());
  common::EndGame();
}

void Leaves(Machine& machine) {
  common::StartProgram(machine, "Missing.GAM");
}
void Broken(Machine&) {
  throw platform::RuntimeError("Illegal function call");
}
void Greedy(Machine&) {
  throw std::bad_alloc();
}
void Faulty(Machine&) {
  (void)std::string("abc").substr(5);  // a fault of the code: std::out_of_range
}
void Waits(Machine& machine) {
  for (;;) machine.WaitKey();
}
void Returns(Machine&) {}
void ToOutside(Machine& machine) {
  common::StartProgram(machine, "outside.sh");
}
void ToBroken(Machine& machine) {
  common::StartProgram(machine, "Broken.SH");
}

constexpr Program kPrograms[] = {
    {"GAME", "GAME", &First},           {"Second.GAM", "SECOND", &Second},
    {"Leaves.GAM", "LEAVES", &Leaves},  {"Missing.GAM", "MISSING", &Returns},
    {"Broken.GAM", "BROKEN", &Broken},  {"Greedy.GAM", "GREEDY", &Greedy},
    {"Waits.GAM", "WAITS", &Waits},     {"Returns.GAM", "RETURNS", &Returns},
    {"ToOut.GAM", "TOOUT", &ToOutside}, {"ToBroken.GAM", "TOBROKEN", &ToBroken},
    {"Faulty.GAM", "FAULTY", &Faulty},
};

const std::regex kAddress("[0-9A-F]{4}:[0-9A-F]{4}");

struct Outcome {
  int code = -1;
  std::string out, err;
};

class Programs : public testing::Test {
 protected:
  Programs() {
    // Every program file is in the game folder but Missing.GAM; spellings differ from the calls.
    for (const char* name : {"GAME", "SECOND.GAM", "leaves.gam", "Broken.GAM", "Greedy.GAM",
                             "Waits.GAM", "Returns.GAM", "ToOut.GAM", "ToBroken.GAM", "Faulty.GAM"})
      folder_.Write(name, "");
  }
  Outcome Start(std::string_view name, const std::string& script = "") {
    backend_ = std::make_unique<platform::HeadlessBackend>(
        platform::HeadlessOptions{script, 12 * 3600.0, folder_.Path()});
    machine_ = std::make_unique<Machine>(*backend_, folder_.Path());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Outcome run;
    run.code = common::RunGame(*machine_, kPrograms, name);
    run.err = testing::internal::GetCapturedStderr();
    run.out = testing::internal::GetCapturedStdout();
    return run;
  }
  // The address in the text, replaced by XXXX:XXXX.
  static std::string Masked(const std::string& text) {
    return std::regex_replace(text, kAddress, "XXXX:XXXX");
  }
  TempGameFolder folder_;
  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::unique_ptr<Machine> machine_;
};

TEST_F(Programs, AHandOverStartsTheNextProgramFreshWithOnlyFilesAndWaitingKeysPassing) {
  const Outcome run = Start("GAME");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "program: GAME\nprogram: Second.GAM\n");
  EXPECT_NE(folder_.ReadBack("First.TXT"), "327680\r\n");  // the first program did draw
  // Seed 050000h, zero state, a black screen in the default palette, and the key still waiting.
  EXPECT_EQ(folder_.ReadBack("Second.TXT"), "327680,0,0,0,42,\"k\"\r\n");
}

TEST_F(Programs, AHandOverToAMissingFileIsFileNotFoundBeforeTheCallerEnds) {
  const Outcome run = Start("Leaves.GAM", "enter");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Masked(run.err),
            "program: Leaves.GAM\nFile not found in module LEAVES at address XXXX:XXXX\n");

  machine_->SetGraphicsMode();
  machine_->Screen().Pset(3, 3, 9);
  EXPECT_EQ(ErrorOf([&] { common::StartProgram(*machine_, "Missing.GAM"); }), "File not found");
  EXPECT_EQ(machine_->Screen().Point(3, 3), 9);  // nothing of the running program torn down
}

TEST_F(Programs, AFatalErrorShowsItsMessageWaitsForAKeyAndEndsWithCode1) {
  const Outcome run = Start("Broken.GAM", "enter");
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(backend_->ScriptUsedUp());  // the key was awaited and taken
  EXPECT_EQ(Masked(run.out),
            "Illegal function call in module BROKEN at address XXXX:XXXX\n"
            "Hit any key to return to system\n");
  EXPECT_EQ(Masked(run.err),
            "program: Broken.GAM\nIllegal function call in module BROKEN at address XXXX:XXXX\n");
  EXPECT_EQ(machine_->Mode(), platform::ScreenMode::Text);

  // With no key to come the run still ends as the failure it is, not as a used-up script.
  const Outcome again = Start("broken.gam");
  EXPECT_EQ(again.code, 1);
  EXPECT_EQ(again.out, run.out);  // the same site gives the same address every time
  EXPECT_TRUE(again.err.ends_with("key script ended\n"));
}

TEST_F(Programs, TheAddressIsAFixedCodeOfTheSiteNeverARealAddress) {
  auto here = [] { return platform::RuntimeError("Overflow").Site(); };
  const platform::ErrorSite a = here(), b = here();
  const platform::ErrorSite c = platform::RuntimeError("Overflow").Site();
  EXPECT_EQ(a.Text(), b.Text());
  EXPECT_NE(a.Text(), c.Text());
  EXPECT_TRUE(std::regex_match(a.Text(), kAddress)) << a.Text();
  EXPECT_EQ((platform::ErrorSite{0x1A2B, 0x3C}).Text(), "1A2B:003C");
}

TEST_F(Programs, FaultsOfTheMachineAreRunTimeErrorsToo) {
  const Outcome greedy = Start("Greedy.GAM", "enter");
  EXPECT_EQ(greedy.code, 1);
  EXPECT_EQ(greedy.err,
            "program: Greedy.GAM\nOut of memory in module GREEDY at address 0000:0000\n");
  const Outcome faulty = Start("Faulty.GAM", "enter");
  EXPECT_EQ(faulty.code, 1);
  EXPECT_EQ(faulty.err,
            "program: Faulty.GAM\nInternal error in module FAULTY at address 0000:0000\n");
}

TEST_F(Programs, AUsedUpKeyScriptEndsTheRunWithCode3) {
  const Outcome run = Start("Waits.GAM", "enter space");
  EXPECT_EQ(run.code, 3);
  EXPECT_EQ(run.err, "program: Waits.GAM\nkey script ended\n");
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "last.png"));
}

TEST_F(Programs, TheGameEndsWithCode0WhenItsProgramReturns) {
  const Outcome run = Start("returns.gam");  // the start name too is matched regardless of case
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "program: Returns.GAM\n");
}

// An outside program replaces the whole process, so it is started in a child.
class OutsidePrograms : public Programs {
 protected:
  // The child's exit status and what it wrote to stderr.
  std::pair<int, std::string> StartInChild(std::string_view name) {
    const auto errFile = folder_.Path() / "stderr.log";
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
      int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, 2);
      platform::HeadlessBackend backend(platform::HeadlessOptions{"", 12 * 3600.0, folder_.Path()});
      Machine machine(backend, folder_.Path());
      ::_exit(common::RunGame(machine, kPrograms, name));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder_.ReadBack("stderr.log")};
  }
  void Script(const char* name, const char* text, std::filesystem::perms perms) {
    folder_.Write(name, text);
    std::filesystem::permissions(folder_.Path() / name, perms);
  }
};

TEST_F(OutsidePrograms, ANameThatIsNotTheGamesStartsThatProgramInPlaceOfTheGame) {
  Script("Outside.SH", "#!/bin/sh\necho ran > \"${0%/*}/Ran.TXT\"\nexit 7\n",
         std::filesystem::perms::owner_all);
  auto [code, err] = StartInChild("ToOut.GAM");
  EXPECT_EQ(code, 7);
  EXPECT_EQ(err, "program: ToOut.GAM\n");
  EXPECT_EQ(folder_.ReadBack("Ran.TXT"), "ran\n");
}

TEST_F(OutsidePrograms, AnOutsideProgramThatCannotStartEndsTheGameWithCode255) {
  Script("Broken.SH", "not a program", std::filesystem::perms::owner_read);
  auto [code, err] = StartInChild("ToBroken.GAM");
  EXPECT_EQ(code, 255);
  EXPECT_EQ(err, "program: ToBroken.GAM\nrun-time error R6006\n- bad format on exec\n");
}

}  // namespace
