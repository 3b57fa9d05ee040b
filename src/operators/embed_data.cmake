# Writes the operator data files into a C++ source as byte arrays, so that the
# program carries them without reading anything at run time.
#   cmake -DOUT=<file.cpp> -DOPERATORS=<csv> -DCOUNTRIES=<csv> -DNAMES=<csv> -P embed_data.cmake

function(embed_bytes path variable result)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" length)
  if(length EQUAL 0)
    message(FATAL_ERROR "operator data file is empty: ${path}")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  set(${result} "${${result}}const unsigned char ${variable}[] = {\n    ${bytes}0x00};\n" PARENT_SCOPE)
endfunction()

set(text "// Generated at build time from src/operators/data/ by embed_data.cmake. Do not edit.\n")
string(APPEND text "#include \"operators/operator_data.h\"\n\nnamespace {\n")
embed_bytes("${OPERATORS}" kOperators text)
embed_bytes("${COUNTRIES}" kCountries text)
embed_bytes("${NAMES}" kNames text)
string(APPEND text "
// Each array ends in an extra NUL that is not part of the file.
std::string_view bytes(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size - 1};
}

}  // namespace

std::string_view EmbeddedOperatorsCsv() { return bytes(kOperators, sizeof kOperators); }
std::string_view EmbeddedCountriesCsv() { return bytes(kCountries, sizeof kCountries); }
std::string_view EmbeddedOperatorNamesCsv() { return bytes(kNames, sizeof kNames); }
")

file(WRITE "${OUT}" "${text}")
