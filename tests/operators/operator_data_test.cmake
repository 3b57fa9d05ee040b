# The operator data generator: its CSV dialect, the checks that keep a broken
# data file out of the program, and the build step failing with the file,
# line and problem. Runs in CMake script mode:
#   cmake -DSOURCE_DIR=<project> -DWORK_DIR=<scratch folder> -P operator_data_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/src/operators/operator_csv.cmake)

set(failures "")
set(cases 0)
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

# --- The CSV dialect ----------------------------------------------------------

# The rows of csv_split as "<field><field>|<field>...".
function(split_rows text out)
  csv_split("${text}" rows)
  set(result "")
  if(rows_rows GREATER 0)
    math(EXPR last_row "${rows_rows} - 1")
    foreach(r RANGE ${last_row})
      if(r GREATER 0)
        string(APPEND result "|")
      endif()
      math(EXPR last_field "${rows_${r}_n} - 1")
      foreach(f RANGE ${last_field})
        string(APPEND result "<${rows_${r}_${f}}>")
      endforeach()
    endforeach()
  endif()
  set(${out} "${result}" PARENT_SCOPE)
  set(${out}_error "${rows_error}" PARENT_SCOPE)
endfunction()

function(expect_split name text expected)
  split_rows("${text}" actual)
  if(NOT "${actual_error}" STREQUAL "" OR NOT "${actual}" STREQUAL "${expected}")
    fail("${name}: got \"${actual}\" (${actual_error}), want \"${expected}\"")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

function(expect_split_error name text expected)
  split_rows("${text}" actual)
  if(NOT "${actual_error}" STREQUAL "${expected}")
    fail("${name}: error \"${actual_error}\", want \"${expected}\"")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

expect_split(Empty "" "")
expect_split(PlainWithEmptyFields "a,,c\n,,\n" "<a><><c>|<><><>")
expect_split(NoFinalLineEnd "a,b\nc,d" "<a><b>|<c><d>")
expect_split(CrLf "a,b\r\nc,d\r\n" "<a><b>|<c><d>")
expect_split(CommaInQuotes "\"x, y\",z\n" "<x, y><z>")
expect_split(DoubledQuote "\"say \"\"hi\"\"\",\"\"\n" "<say \"hi\"><>")
expect_split(QuoteAtTheEndOfAQuotedField "\"a\"\"\",b\n" "<a\"><b>")
expect_split(LineEndInQuotes "\"a\nb\",c\n" "<a\nb><c>")
expect_split(TrailingBlankKept "\"Tele2 \",Tele2 \n" "<Tele2 ><Tele2 >")
expect_split(Utf8 "中国,中国移动\n" "<中国><中国移动>")
expect_split(CMakeSpecialCharacters "a;b,[c]\\d,\${x}\n" "<a;b><[c]\\d><\${x}>")

expect_split_error(UnclosedQuote "a,b\n\"c,d\n" "2: quoted field is not closed")
expect_split_error(UnclosedAfterDoubledQuote "\"a\"\" b\n" "1: quoted field is not closed")
expect_split_error(QuoteInsideField "a,b\"c\n" "1: quote inside an unquoted field")
expect_split_error(TextAfterClosingQuote "a\n\"b\"c,d\n" "2: text after the closing quote")
expect_split_error(LineAfterAQuotedLineEnd "\"a\nb\",c\nd\"\n" "3: quote inside an unquoted field")
expect_split_error(BareCr "a,b\rc\n" "1: CR without LF")
math(EXPR cases "${cases} + 17")

# --- The checks on the built-in files, each with one change -----------------

set(data ${SOURCE_DIR}/src/operators/data)
file(READ ${data}/operators.csv built_in_0)
file(READ ${data}/countries.csv built_in_1)
file(READ ${data}/operator_names.csv built_in_2)

# Loads the three texts; sets ERROR and the loaded values in the caller's scope.
macro(load_texts operators countries names)
  set(ops "${operators}")
  set(ops_NAME operators.csv)
  set(cty "${countries}")
  set(cty_NAME countries.csv)
  set(nam "${names}")
  set(nam_NAME operator_names.csv)
  operator_csv_load(ops cty nam)
endmacro()

# The built-in files with the first <from> in file <index> (0 operators.csv,
# 1 countries.csv, 2 operator_names.csv) replaced by <to>: refused with an
# error that contains <expected>.
function(expect_refused name index from to expected)
  foreach(i 0 1 2)
    set(text_${i} "${built_in_${i}}")
  endforeach()
  string(FIND "${text_${index}}" "${from}" at)
  if(at LESS 0)
    fail("${name}: the data no longer holds: ${from}")
    set(failures "${failures}" PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${from}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${text_${index}}" 0 ${at} head)
  string(SUBSTRING "${text_${index}}" ${after} -1 tail)
  set(text_${index} "${head}${to}${tail}")
  load_texts("${text_0}" "${text_1}" "${text_2}")
  string(FIND "${ERROR}" "${expected}" found)
  if(found LESS 0)
    fail("${name}: error \"${ERROR}\", want one with \"${expected}\"")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

string(REPEAT x 61 long_apn)
string(REPEAT x 33 long_account)
expect_refused(UnclosedQuote 0 ",xml 450-08 'KT'" ",\"xml 450-08 'KT'" "operators.csv:130: quoted field is not closed")
expect_refused(MissingColumn 0 "0,China,0,China Unicom,3gnet," "0,China,0,China Unicom," "operators.csv:2: 13 fields, not 14")
expect_refused(RenamedHeader 0 "mms_port" "port" "operators.csv:1: header is not")
expect_refused(ApnTooLong 0 ",3gnet," ",${long_apn}," "operators.csv:2: apn \"xxx")
expect_refused(AccountTooLong 0 ",ctnet@mycdma.cn," ",${long_account}," "operators.csv:4: apn_user \"xxx")
expect_refused(GatewayTooLong 0 ",10.0.0.172," ",proxy.mobile.att.net,"
  "operators.csv:2: mms_gateway \"proxy.mobile.att.net\" is longer than 16 bytes")
expect_refused(PortNotDecimal 0 ",10.0.0.172,80," ",10.0.0.172,8o," "operators.csv:2: mms_port \"8o\" is not decimal")
expect_refused(PortTooLong 0 ",10.0.0.172,80," ",10.0.0.172,123456789," "mms_port \"123456789\" is longer than 8 bytes")
expect_refused(NonAsciiValue 0 ",3gnet," ",3gnét," "operators.csv:2: apn is not printable ASCII")
expect_refused(TabInValue 0 ",3gnet," ",3g\tnet," "operators.csv:2: apn is not printable ASCII")
expect_refused(OperatorBeyondCount 0 "0,China,2,China Telecom" "0,China,3,China Telecom"
  "operators.csv:4: operator index \"3\" is not below the count 3 of China")
expect_refused(OperatorTwice 0 "0,China,1,China Mobile" "0,China,0,China Mobile" "operators.csv:3: operator 0/0 given twice")
expect_refused(CountryOutOfRange 0 "42,Korea,2," "43,Korea,2," "country index \"43\" is not 0..42")
expect_refused(CountryNameMismatch 0 "1,United States,0," "1,USA,0," "country \"USA\" is not \"United States\"")
expect_refused(EmptyOperatorName 0 "0,China,1,China Mobile," "0,China,1,," "operators.csv:3: empty operator name")
expect_refused(MissingOperator 1 "34,Lithuania,立陶宛,2" "34,Lithuania,立陶宛,3"
  "operators.csv: no row for Lithuania operator 2 (countries.csv:36 gives 3 operators)")
expect_refused(CountZero 1 "14,Poland,波兰,1" "14,Poland,波兰,0" "countries.csv:16: operator count \"0\" is not 1..10")
expect_refused(CountTooHigh 1 "12,Russia,俄罗斯,10" "12,Russia,俄罗斯,11" "operator count \"11\"")
expect_refused(CountriesOutOfOrder 1 "1,United States" "2,United States" "countries.csv:3: country index \"2\" is not 1")
expect_refused(CountryMissing 1 "42,Korea,韩国,3\n" "" "countries.csv:44: 42 countries, not 43")
expect_refused(EmptyChineseCountry 1 "0,China,中国,3" "0,China,,3" "countries.csv:2: empty country name")
expect_refused(SignedIndex 1 "0,China,中国,3" "+0,China,中国,3" "country index \"+0\"")
expect_refused(BlankLine 1 "\n1,United States" "\n\n1,United States" "countries.csv:3: 1 fields, not 4")
expect_refused(NameMismatch 2 "0,2,China Telecom," "0,2,China Telecoms,"
  "\"China Telecoms\" is not \"China Telecom\" of operators.csv")
expect_refused(NameSlotOutOfRange 2 "34,3,Bite" "34,10,Bite" "index 34/10 is outside the table")
expect_refused(NameTwice 2 "34,3,Bite" "34,2,Bite" "operator_names.csv:6: operator 34/2 given twice")
expect_refused(EmptyChineseName 2 "0,1,China Mobile,中国移动" "0,1,China Mobile," "empty operator name")
expect_refused(EmptyFile 0 "${built_in_0}" "" "operators.csv:1: header is not")
math(EXPR cases "${cases} + 28")

function(expect_loads name operators countries names)
  load_texts("${operators}" "${countries}" "${names}")
  if(NOT "${ERROR}" STREQUAL "")
    fail("${name}: refused: ${ERROR}")
    set(failures "${failures}" PARENT_SCOPE)
    return()
  endif()
  foreach(check IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${check}")
    list(GET pair 0 variable)
    list(GET pair 1 expected)
    if(NOT "${${variable}}" STREQUAL "${expected}")
      fail("${name}: ${variable} is \"${${variable}}\", want \"${expected}\"")
      set(failures "${failures}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Values up to the field limits pass.
string(REPEAT a 60 apn60)
string(REPEAT u 32 user32)
string(REPEAT p 32 password32)
string(REPEAT g 16 gateway16)
string(REPLACE "0,China,0,China Unicom,3gnet,,,http://mmsc.myuni.com.cn,3gwap,10.0.0.172,80,"
  "0,China,0,China Unicom,${apn60},${user32},${password32},http://mmsc.myuni.com.cn,3gwap,${gateway16},12345678,"
  longest "${built_in_0}")
expect_loads(ValuesUpToTheFieldLimit "${longest}" "${built_in_1}" "${built_in_2}"
  "slot_0_0_value0=${apn60}" "slot_0_0_value5=${gateway16}" "slot_0_0_value6=12345678")

# CRLF line ends read as LF ones.
foreach(i 0 1 2)
  string(REPLACE "\n" "\r\n" crlf_${i} "${built_in_${i}}")
endforeach()
expect_loads(CrLfLineEnds "${crlf_0}" "${crlf_1}" "${crlf_2}"
  "slot_5_2_name1=Tele2 " "slot_0_2_name0=中国电信" "slot_34_3_name1=Bite" "country_42_count=3")
math(EXPR cases "${cases} + 2")

# --- The build step -----------------------------------------------------------

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Runs the generator; <out> is its exit code, <out>_text what it printed.
function(run_generator operators countries names out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DOUT=${WORK_DIR}/operator_rows.cpp -DOPERATORS=${operators}
      -DCOUNTRIES=${countries} -DNAMES=${names} -P ${SOURCE_DIR}/src/operators/make_operator_table.cmake
    RESULT_VARIABLE code
    OUTPUT_VARIABLE stdout
    ERROR_VARIABLE stderr)
  set(${out} ${code} PARENT_SCOPE)
  set(${out}_text "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

run_generator(${data}/operators.csv ${data}/countries.csv ${data}/operator_names.csv good)
if(NOT good EQUAL 0 OR NOT EXISTS ${WORK_DIR}/operator_rows.cpp)
  fail("BuildStepWithTheBuiltInFiles: exit ${good}: ${good_text}")
endif()

string(REPLACE ",xml 450-08 'KT'" ",\"xml 450-08 'KT'" broken "${built_in_0}")
file(WRITE ${WORK_DIR}/operators.csv "${broken}")
run_generator(${WORK_DIR}/operators.csv ${data}/countries.csv ${data}/operator_names.csv bad)
string(FIND "${bad_text}" "${WORK_DIR}/operators.csv:130: quoted field is not closed" named)
if(bad EQUAL 0 OR named LESS 0)
  fail("BuildStepNamesFileLineAndProblem: exit ${bad}: ${bad_text}")
endif()

run_generator(${data}/operators.csv ${data}/countries.csv ${CMAKE_CURRENT_LIST_DIR}/nul_byte.csv nul)
string(FIND "${nul_text}" "nul_byte.csv:2: NUL byte" named)
if(nul EQUAL 0 OR named LESS 0)
  fail("BuildStepRefusesANulByte: exit ${nul}: ${nul_text}")
endif()
math(EXPR cases "${cases} + 3")

if(NOT "${failures}" STREQUAL "")
  message(FATAL_ERROR "operator data generator:\n${failures}")
endif()
message(STATUS "operator data generator: ${cases} cases passed")
