// The text record form of every file the game reads and writes: items separated by commas, strings
// in double quotes, numbers without blanks, CR LF after each line. Readers take the items strictly
// in order; a line end separates items as a comma does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_reader.h"

namespace common {

class RecordWriter {
 public:
  // A string item in double quotes. A '"', CR, LF or end-of-file byte (1Ah) inside it is dropped:
  // a name taken from a data file must never break the record it is written into.
  RecordWriter& Str(std::string_view text);
  RecordWriter& Int(int64_t value);
  // A real in its shortest decimal form; a whole value looks exactly like an integer ("2").
  RecordWriter& Real(float value);
  // Ends the line with CR LF.
  RecordWriter& EndLine();
  const std::string& Text() const { return text_; }

 private:
  void Separate();
  std::string text_;
  bool lineHasItem_ = false;
};

class RecordReader {
 public:
  explicit RecordReader(std::string content);
  // Reads the file only as far as its items are taken: a reader that stops early never pays for
  // the rest of the file, and the items are the same as those of its whole content.
  explicit RecordReader(platform::FileReader file);

  // A quoted string runs to its closing quote and may hold commas; an unquoted one runs to the
  // next comma or line end. Blanks before an item are skipped.
  std::string ReadString();
  // Numbers end at a blank, a comma or a line end. A fraction rounds to the nearest integer, ties
  // to even. Stops with "Type mismatch" for an item that is not a number and "Overflow" for one
  // that does not fit the integer; "Input past end of file" when no item is left.
  int16_t ReadInt16();
  int32_t ReadInt32();
  double ReadReal();
  // True when no further item can be read.
  bool AtEnd();

 private:
  // True when the content has a byte at p; reads on from the file as far as that.
  bool Has(size_t p);
  void SkipBlanks();
  void SkipLineEnd();
  void SkipSeparator();
  bool AtLineEnd();
  std::string NumberToken();
  int64_t ReadInteger(int64_t low, int64_t high);
  std::string text_;                          // the content read so far
  std::optional<platform::FileReader> file_;  // the rest, until its end or an end-of-file byte
  size_t pos_ = 0;
};

}  // namespace common
