/*
 * Checks the comma-separated record text from both sides. Writer calls are chained and their text
 * is compared byte for byte; reader calls then take items off a text one at a time, in order, the
 * caller choosing the type of each. Reads that must fail run inside ErrorOf, so the message can be
 * compared as a string.
 */
#include "common/text_record.h"

#include <gtest/gtest.h>

#include "tests/support/error_text.h"

namespace {

using common::RecordReader;
using common::RecordWriter;
using testing_support::ErrorOf;

TEST(RecordWriter, WritesQuotedStringsPlainNumbersAndCrLf) {
  RecordWriter w;
  // The LL is needed because 2147483648 does not fit an int before the minus is applied.
  w.Str("Elka").Int(5).Int(-12).Int(2147483647).Int(-2147483648LL).EndLine();
  w.Str("Long Sword, +1").Str("").EndLine();
  w.Real(2.0f).EndLine();
  EXPECT_EQ(w.Text(),
            "\"Elka\",5,-12,2147483647,-2147483648\r\n"
            "\"Long Sword, +1\",\"\"\r\n"
            "2\r\n");
}

TEST(RecordWriter, DropsWhatWouldBreakTheRecordFromStrings) {
  RecordWriter w;
  // A quote inside would close the string early, and byte 1A would end the file for the reader.
  w.Str("Sw\"ord\r\n\x1a!").Int(1).EndLine();
  EXPECT_EQ(w.Text(), "\"Sword!\",1\r\n");
}

TEST(RecordWriter, RealsTakeTheirShortestForm) {
  // Digits are chosen at float precision: widened to double, 1.7f would print as
  // 1.7000000476837158.
  for (auto [value, text] : {std::pair{2.0f, "2"}, {0.5f, "0.5"}, {1.7f, "1.7"}, {-3.0f, "-3"}}) {
    RecordWriter w;
    w.Real(value);
    EXPECT_EQ(w.Text(), text);
  }
}

TEST(RecordReader, ReadsBackWhatTheWriterWrote) {
  RecordWriter w;
  w.Str("Daithen").Str("a,b").Int(-32768).Int(32767).EndLine();
  w.Int(-2147483648LL).Int(2147483647).Str("x").EndLine();
  RecordReader r(w.Text());
  EXPECT_EQ(r.ReadString(), "Daithen");
  EXPECT_EQ(r.ReadString(), "a,b");
  EXPECT_EQ(r.ReadInt16(), -32768);
  EXPECT_EQ(r.ReadInt16(), 32767);
  EXPECT_EQ(r.ReadInt32(), -2147483648LL);
  EXPECT_EQ(r.ReadInt32(), 2147483647);
  EXPECT_EQ(r.ReadString(), "x");
  EXPECT_TRUE(r.AtEnd());
  // The CR LF after the last item starts no empty item, so a further read fails instead of
  // returning "".
  EXPECT_EQ(ErrorOf([&] { r.ReadString(); }), "Input past end of file");
}

TEST(RecordReader, ALineEndSeparatesItemsAsACommaDoes) {
  // CR LF, LF and CR all end a line; how items are spread over lines does not matter.
  RecordReader r("1,2\r\n3\n4\r5,\"six\"\r\n\r\n  7\r\n");
  for (int expected = 1; expected <= 5; ++expected) EXPECT_EQ(r.ReadInt16(), expected);
  EXPECT_EQ(r.ReadString(), "six");
  EXPECT_EQ(r.ReadInt32(), 7);
  EXPECT_TRUE(r.AtEnd());
}

TEST(RecordReader, StringsAreQuotedOrRunToTheNextCommaOrLineEnd) {
  RecordReader r("  \"a, b\" , unquoted text,\"\",,last\r\n\"open to the end");
  EXPECT_EQ(r.ReadString(), "a, b");  // what follows the closing quote up to the comma is passed
  EXPECT_EQ(r.ReadString(), "unquoted text");
  EXPECT_EQ(r.ReadString(), "");
  // Nothing between two commas is an empty string here, while a number read from such a gap is a
  // type mismatch.
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.ReadString(), "last");
  EXPECT_EQ(r.ReadString(), "open to the end");
  EXPECT_TRUE(r.AtEnd());
}

TEST(RecordReader, ANumberEndsAtABlankACommaOrALineEnd) {
  // Blanks before a comma belong to that separator, so no empty item arises between 5 and -6.
  RecordReader r("12 34,5   ,  -6\r\n  +7 \r\n8");
  for (int expected : {12, 34, 5, -6, 7, 8}) EXPECT_EQ(r.ReadInt16(), expected);
  EXPECT_TRUE(r.AtEnd());
}

TEST(RecordReader, AFractionReadIntoAnIntegerRoundsTiesToEven) {
  // The tie 2.5 goes down to 2 and 3.5 up to 4; -32768.5 becomes -32768 and so still fits 16 bits.
  RecordReader r("2.5,3.5,-2.5,-3.5,1.4999,0.5000001,32767.4,-32768.5,1e3");
  for (int expected : {2, 4, -2, -4, 1, 1, 32767, -32768, 1000}) EXPECT_EQ(r.ReadInt16(), expected);
}

TEST(RecordReader, AnEndOfFileByteEndsTheFile) {
  RecordReader r("1,2\x1a,3\r\n");
  EXPECT_EQ(r.ReadInt16(), 1);
  EXPECT_EQ(r.ReadInt16(), 2);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(ErrorOf([&] { r.ReadInt16(); }), "Input past end of file");
  EXPECT_EQ(ErrorOf([] { RecordReader("\r\n  \r\n").ReadString(); }), "Input past end of file");
}

TEST(RecordReader, MalformedNumbersStopWithARunTimeError) {
  struct Case {
    const char* text;
    bool wide;  // read as a 32-bit integer
    const char* error;
  };
  // The range is checked after rounding: 32767.5 becomes 32768 and overflows, while -32768.5
  // passes. A number too large even for a double is an overflow, but one too small is accepted.
  const Case cases[] = {
      {"abc", false, "Type mismatch"},   {"12x", false, "Type mismatch"},
      {"\"5\"", false, "Type mismatch"}, {",5", false, "Type mismatch"},
      {"nan", true, "Type mismatch"},    {"inf", true, "Type mismatch"},
      {"1e999", true, "Overflow"},       {"--1", true, "Type mismatch"},
      {"32768", false, "Overflow"},      {"-32769", false, "Overflow"},
      {"32767.5", false, "Overflow"},    {"2147483648", true, "Overflow"},
      {"-2147483649", true, "Overflow"}, {"1e10", true, "Overflow"},
      {"2147483647", true, "no error"},  {"-32768.5", false, "no error"},
      {"1e-999", false, "no error"},
  };
  for (const Case& c : cases) {
    RecordReader r(c.text);
    EXPECT_EQ(ErrorOf([&] { c.wide ? r.ReadInt32() : r.ReadInt16(); }), c.error) << c.text;
  }
}

}  // namespace
