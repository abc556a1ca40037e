#include "common/text_record.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/numeric.h"
#include "platform/runtime_error.h"

namespace common {

namespace {
constexpr char kEndOfFile = 0x1A;
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

void RecordWriter::Separate() {
  if (lineHasItem_) text_ += ',';
  lineHasItem_ = true;
}

RecordWriter& RecordWriter::Str(std::string_view text) {
  Separate();
  text_ += '"';
  for (char c : text) {
    if (c == '"' || c == '\r' || c == '\n' || c == kEndOfFile) continue;
    text_ += c;
  }
  text_ += '"';
  return *this;
}

RecordWriter& RecordWriter::Int(int64_t value) {
  Separate();
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text_.append(digits, end);
  return *this;
}

RecordWriter& RecordWriter::Real(float value) {
  Separate();
  char digits[32];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text_.append(digits, end);
  return *this;
}

RecordWriter& RecordWriter::EndLine() {
  text_ += "\r\n";
  lineHasItem_ = false;
  return *this;
}

RecordReader::RecordReader(std::string content) : text_(std::move(content)) {
  // An end-of-file byte ends the file, as it did for the old runtime.
  if (auto eof = text_.find(kEndOfFile); eof != std::string::npos) text_.resize(eof);
}

RecordReader::RecordReader(platform::FileReader file) : file_(std::move(file)) {}

bool RecordReader::Has(size_t p) {
  constexpr size_t kBlock = 4096;
  while (p >= text_.size() && file_) {
    const size_t held = text_.size();
    char block[kBlock];
    const size_t n = file_->ReadSome(block, kBlock);
    text_.append(block, n);
    // The end-of-file byte ends the file here as it does for a whole content.
    if (auto eof = text_.find(kEndOfFile, held); eof != std::string::npos) {
      text_.resize(eof);
      file_.reset();
    } else if (n == 0) {
      file_.reset();
    }
  }
  return p < text_.size();
}

void RecordReader::SkipBlanks() {
  while (Has(pos_) && IsBlank(text_[pos_])) ++pos_;
}

bool RecordReader::AtLineEnd() {
  return Has(pos_) && IsLineEnd(text_[pos_]);
}

void RecordReader::SkipLineEnd() {
  if (text_[pos_] == '\r' && Has(pos_ + 1) && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
}

bool RecordReader::AtEnd() {
  size_t p = pos_;
  while (Has(p) && (IsBlank(text_[p]) || IsLineEnd(text_[p]))) ++p;
  return !Has(p);
}

void RecordReader::SkipSeparator() {
  // Whatever stands between the end of an item and its separator is passed over.
  while (Has(pos_) && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  if (!Has(pos_)) return;
  if (text_[pos_] == ',') {
    ++pos_;
    return;
  }
  SkipLineEnd();
}

std::string RecordReader::ReadString() {
  // Line ends before an item belong to the previous line: an item starts on the next line.
  for (;;) {
    SkipBlanks();
    if (!AtLineEnd()) break;
    SkipLineEnd();
  }
  if (!Has(pos_)) throw platform::RuntimeError("Input past end of file");
  std::string item;
  if (text_[pos_] == '"') {
    // A quoted item runs to its closing quote, or to the end of the file when it has none.
    size_t close = pos_ + 1;
    while (Has(close) && text_[close] != '"') ++close;
    item = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = Has(close) ? close + 1 : close;
  } else {
    size_t start = pos_;
    while (Has(pos_) && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    item = text_.substr(start, pos_ - start);
  }
  SkipSeparator();
  return item;
}

std::string RecordReader::NumberToken() {
  for (;;) {
    SkipBlanks();
    if (!AtLineEnd()) break;
    SkipLineEnd();
  }
  if (!Has(pos_)) throw platform::RuntimeError("Input past end of file");
  size_t start = pos_;
  while (Has(pos_) && text_[pos_] != ',' && !IsLineEnd(text_[pos_]) && !IsBlank(text_[pos_]))
    ++pos_;
  std::string token = text_.substr(start, pos_ - start);
  // A blank ends a number as a comma does: "12 34" holds two items. Blanks before a comma or a
  // line end belong to that one separator.
  SkipBlanks();
  if (Has(pos_) && (text_[pos_] == ',' || IsLineEnd(text_[pos_]))) SkipSeparator();
  return token;
}

double RecordReader::ReadReal() {
  std::string token = NumberToken();
  if (!token.empty() && token.front() == '+') token.erase(0, 1);
  double value = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec == std::errc::result_out_of_range && end == token.data() + token.size()) {
    // A number too small for a real is 0; one too large does not fit anything.
    size_t exponent = token.find_first_of("eE");
    if (exponent != std::string::npos && token.compare(exponent + 1, 1, "-") == 0) return 0;
    throw platform::RuntimeError("Overflow");
  }
  if (token.empty() || ec != std::errc() || end != token.data() + token.size() ||
      !std::isfinite(value))
    throw platform::RuntimeError("Type mismatch");
  return value;
}

int64_t RecordReader::ReadInteger(int64_t low, int64_t high) {
  double value = ReadReal();
  double rounded = RoundHalfEven(value);
  if (rounded < static_cast<double>(low) || rounded > static_cast<double>(high))
    throw platform::RuntimeError("Overflow");
  return static_cast<int64_t>(rounded);
}

int16_t RecordReader::ReadInt16() {
  return static_cast<int16_t>(
      ReadInteger(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t RecordReader::ReadInt32() {
  return static_cast<int32_t>(
      ReadInteger(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace common
