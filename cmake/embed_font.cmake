# Turns the console font's first 128 glyphs (8 x 8, PSF version 1) into a C++ table.
# Run as: cmake -DFONT=<psf.gz> -DOUT=<file.cpp> -P embed_font.cmake
execute_process(COMMAND gzip -dc ${FONT} OUTPUT_FILE ${OUT}.psf RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${FONT}")
endif()
file(READ ${OUT}.psf hex HEX)
string(SUBSTRING "${hex}" 0 8 header)
if(NOT header STREQUAL "36040008" AND NOT header STREQUAL "36040108" AND NOT header STREQUAL "36040208"
   AND NOT header STREQUAL "36040308")
  message(FATAL_ERROR "${FONT} is not an 8 x 8 PSF font (header ${header})")
endif()
# Glyphs 0..127 follow the four header bytes: 1024 bytes, 2048 hex digits.
string(SUBSTRING "${hex}" 8 2048 glyphs)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${glyphs}")
file(WRITE ${OUT} "// Made at build time from the console font ${FONT}.\n"
  "#include \"platform/font.h\"\n"
  "namespace platform {\n"
  "const std::array<uint8_t, 1024> kRomFont = {${bytes}};\n"
  "}\n")
file(REMOVE ${OUT}.psf)
