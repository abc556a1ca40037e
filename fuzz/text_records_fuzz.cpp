// The text record reader on any bytes. The input chooses the items to take (strings, 16- and
// 32-bit integers, reals, the end test); the same items are taken from the whole content and from
// the file read in small steps, and both must agree item for item and error for error. A
// malformed file ends in a run-time error of the game, never in a crash. What the writer writes,
// the reader reads back.
#include <string>
#include <vector>

#include "common/text_record.h"
#include "fuzz/fuzz_support.h"
#include "platform/runtime_error.h"

namespace {

std::vector<std::string> TakeItems(common::RecordReader& in, std::string_view plan) {
  std::vector<std::string> taken;
  for (char kind : plan) {
    try {
      switch (static_cast<uint8_t>(kind) % 5) {
        case 0:
          taken.push_back("s" + in.ReadString());
          break;
        case 1:
          taken.push_back("i" + std::to_string(in.ReadInt16()));
          break;
        case 2:
          taken.push_back("l" + std::to_string(in.ReadInt32()));
          break;
        case 3:
          taken.push_back("r" + std::to_string(in.ReadReal()));
          break;
        default:
          taken.push_back(in.AtEnd() ? "end" : "more");
      }
    } catch (const platform::RuntimeError& error) {
      taken.push_back(std::string("error ") + error.what());
    }
  }
  return taken;
}

void WrittenIsRead(std::string_view text, int32_t number) {
  std::string kept;
  for (char c : text)
    if (c != '"' && c != '\r' && c != '\n' && c != 0x1A) kept += c;
  common::RecordWriter out;
  out.Str(text).Int(number).EndLine().Str(text).EndLine();
  common::RecordReader in(out.Text());
  if (in.ReadString() != kept || in.ReadInt32() != number || in.ReadString() != kept || !in.AtEnd())
    fuzz::Broken("the reader does not read back what the writer wrote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Choices choices(data, size);
  const size_t step = 1 + choices.Byte() % 8;
  const int32_t number = choices.Int32();
  const std::string_view plan = choices.Part('\0').substr(0, 64);
  const std::string_view content = choices.Rest();

  common::RecordReader whole{std::string(content)};
  common::RecordReader stepped(fuzz::InSteps(content, step));
  if (TakeItems(whole, plan) != TakeItems(stepped, plan))
    fuzz::Broken("the file read in steps gives other items than its whole content");
  WrittenIsRead(content.substr(0, 256), number);
  return 0;
}
