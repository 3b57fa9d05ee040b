# Turns the operator data files into constant data: a C++ source defining
# the tables of operators/operator_rows.h. A malformed file stops the build
# with "<file>:<line>: <problem>".
#   cmake -DOUT=<file.cpp> -DOPERATORS=<csv> -DCOUNTRIES=<csv> -DNAMES=<csv> -P make_operator_table.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/operator_csv.cmake)

foreach(file OPERATORS COUNTRIES NAMES)
  csv_check_no_nul("${${file}}" nul)
  if(NOT "${nul}" STREQUAL "")
    message(FATAL_ERROR "The operator data is invalid:\n ${${file}}:${nul}")
  endif()
  file(READ "${${file}}" ${file}_TEXT)
  set(${file}_TEXT_NAME "${${file}}")
endforeach()
operator_csv_load(OPERATORS_TEXT COUNTRIES_TEXT NAMES_TEXT)
if(NOT "${ERROR}" STREQUAL "")
  message(FATAL_ERROR "The operator data is invalid:\n ${ERROR}")
endif()

# --- The text block: every distinct string once, offset 0 being "". -------

set(text_lines "    \"\\0\"  // 0: the empty string\n")
set(text_size 1)
set(text_at_ 0)

# A C++ string literal body: ASCII as it stands (escaped), other bytes in octal.
function(cxx_literal value out)
  string(REPLACE "\\" "\\\\" escaped "${value}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  string(REPLACE "\n" "\\n" escaped "${escaped}")
  string(REPLACE "\r" "\\r" escaped "${escaped}")
  string(REPLACE "\t" "\\t" escaped "${escaped}")
  if("${escaped}" MATCHES "[^ -~]")
    string(HEX "${escaped}" hex)
    string(REGEX MATCHALL ".." bytes "${hex}")
    set(escaped "")
    foreach(byte IN LISTS bytes)
      math(EXPR value "0x${byte}")
      if(value LESS 128)
        string(ASCII ${value} char)
        string(APPEND escaped "${char}")
      else()
        math(EXPR d0 "${value} / 64")
        math(EXPR d1 "${value} / 8 % 8")
        math(EXPR d2 "${value} % 8")
        string(APPEND escaped "\\${d0}${d1}${d2}")
      endif()
    endforeach()
  endif()
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

# Sets <out> to the offset of <value> in the block, adding it when new.
macro(text_offset value out)
  string(MD5 _key "${value}")
  if("${value}" STREQUAL "")
    set(${out} 0)
  elseif(DEFINED text_at_${_key})
    set(${out} ${text_at_${_key}})
  else()
    set(text_at_${_key} ${text_size})
    set(${out} ${text_size})
    cxx_literal("${value}" _literal)
    string(APPEND text_lines "    \"${_literal}\\0\"\n")
    string(LENGTH "${value}" _length)
    math(EXPR text_size "${text_size} + ${_length} + 1")
  endif()
endmacro()

# --- The rows ---------------------------------------------------------------

set(country_lines "")
math(EXPR last_country "${OPERATOR_CSV_COUNTRIES} - 1")
math(EXPR last_slot "${OPERATOR_CSV_SLOTS} - 1")
foreach(c RANGE ${last_country})
  text_offset("${country_${c}_name0}" zh)
  text_offset("${country_${c}_name1}" en)
  string(APPEND country_lines "    {{${zh}, ${en}}, ${country_${c}_count}, {  // ${c}\n")
  foreach(op RANGE ${last_slot})
    set(offsets "")
    foreach(part name0 name1 value0 value1 value2 value3 value4 value5 value6 value7 value8 source)
      text_offset("${slot_${c}_${op}_${part}}" offset)
      list(APPEND offsets ${offset})
    endforeach()
    list(SUBLIST offsets 0 2 names)
    list(SUBLIST offsets 2 3 apn)
    list(SUBLIST offsets 5 6 mms)
    list(GET offsets 11 source)
    list(JOIN names ", " names)
    list(JOIN apn ", " apn)
    list(JOIN mms ", " mms)
    string(APPEND country_lines "        {{${names}}, {${apn}}, {${mms}}, ${source}},\n")
  endforeach()
  string(APPEND country_lines "    }},\n")
endforeach()

if(text_size GREATER 65535)
  message(FATAL_ERROR "the operator texts take ${text_size} bytes; operator_rows.h offsets reach 65535")
endif()

set(size_checks "")
set(value_fields
  "SmtpSet{}.sz3GSmtpApN" "SmtpSet{}.sz3GSmtpAccount" "SmtpSet{}.sz3GSmtpPassword"
  "MmsSet{}.szUrl" "MmsSet{}.szApn" "MmsSet{}.szGateway" "MmsSet{}.szPort" "MmsSet{}.szAccount" "MmsSet{}.szPassword")
foreach(k RANGE 8)
  list(GET value_fields ${k} field)
  list(GET OPERATOR_CSV_VALUE_SIZES ${k} size)
  string(APPEND size_checks "static_assert(sizeof(${field}) == ${size});\n")
endforeach()

file(WRITE "${OUT}" "// Generated at build time from the operator data files by
// make_operator_table.cmake. Do not edit: change the data files.
#include \"operators/operator_rows.h\"
#include \"cfg_bin/send_settings.h\"

// The sizes the generator checked every value against.
${size_checks}
namespace operator_rows {

extern const char kText[] =
${text_lines}    ;
static_assert(sizeof kText == ${text_size} + 1);

extern const Country kCountries[kCountryCount] = {
${country_lines}};

}  // namespace operator_rows
")
