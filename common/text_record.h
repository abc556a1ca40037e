// The text record form of every file the game reads and writes: items separated by commas, strings
// in double quotes, numbers without blanks, CR LF after each line. Readers take the items strictly
// in order; a line end separates items as a comma does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
  bool AtEnd() const;

 private:
  void SkipBlanks();
  void SkipSeparator();
  bool AtLineEnd() const;
  std::string NumberToken();
  int64_t ReadInteger(int64_t low, int64_t high);
  std::string text_;
  size_t pos_ = 0;
};

}  // namespace common
