# Lists the tests of a GoogleTest program and writes a CTest file that runs
# them in few processes, with the names in <NAME>_TESTS:
#   - a suite runs as one process (--gtest_filter=Suite.*), named NAME:Suite;
#   - with CHUNK > 0, a suite of more cases runs as processes of CHUNK cases
#     each, named NAME:Suite:1, NAME:Suite:2...;
#   - a case whose Suite.Case matches SINGLE runs alone, named Suite.Case
#     (the name gtest_discover_tests gives it), with the timeout
#     SINGLE_TIMEOUT: long scenarios, which gain nothing from sharing a
#     process and would make one process too long for the others to run
#     beside it.
# PROGRAM, NAME, WORKDIR, TIMEOUT, OUT; optional CHUNK, SINGLE, SINGLE_TIMEOUT.
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
if(NOT DEFINED CHUNK OR CHUNK STREQUAL "")
  set(CHUNK 0)
endif()
if(NOT DEFINED SINGLE_TIMEOUT OR SINGLE_TIMEOUT STREQUAL "")
  set(SINGLE_TIMEOUT ${TIMEOUT})
endif()

set(content "")
set(names "")
macro(_mg_add_test test filter timeout)
  string(APPEND content
    "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] TIMEOUT ${timeout})\n")
  list(APPEND names "${test}")
endmacro()
# A long scenario starts before the short processes (ctest orders by cost
# while it has no times of an earlier run), so that they fill the gaps.
macro(_mg_add_single test)
  _mg_add_test("${test}" "${test}" ${SINGLE_TIMEOUT})
  string(APPEND content "set_tests_properties([==[${test}]==] PROPERTIES COST 100)\n")
endmacro()

# The suite's cases that share processes (those that run alone are added as
# they are read).
macro(_mg_close_suite)
  if(suite)
    list(LENGTH grouped n)
    if(n GREATER 0 AND (CHUNK EQUAL 0 OR n LESS_EQUAL CHUNK) AND n EQUAL total)
      _mg_add_test("${NAME}:${suite}" "${suite}.*" ${TIMEOUT})
    elseif(n GREATER 0)
      set(part 0)
      set(filter "")
      set(count 0)
      foreach(c IN LISTS grouped)
        if(filter)
          string(APPEND filter ":")
        endif()
        string(APPEND filter "${suite}.${c}")
        math(EXPR count "${count} + 1")
        if(CHUNK GREATER 0 AND count EQUAL CHUNK)
          math(EXPR part "${part} + 1")
          _mg_add_test("${NAME}:${suite}:${part}" "${filter}" ${TIMEOUT})
          set(filter "")
          set(count 0)
        endif()
      endforeach()
      if(count GREATER 0)
        math(EXPR part "${part} + 1")
        _mg_add_test("${NAME}:${suite}:${part}" "${filter}" ${TIMEOUT})
      endif()
    endif()
  endif()
  set(grouped "")
  set(total 0)
endmacro()

string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(grouped "")
set(total 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( |$)")
    _mg_close_suite()
    set(suite ${CMAKE_MATCH_1})
  elseif(suite AND line MATCHES "^  ([A-Za-z_0-9/]+)( |$)")
    set(case ${CMAKE_MATCH_1})
    math(EXPR total "${total} + 1")
    if(SINGLE AND "${suite}.${case}" MATCHES "${SINGLE}")
      _mg_add_single("${suite}.${case}")
    else()
      list(APPEND grouped ${case})
    endif()
  endif()
endforeach()
_mg_close_suite()

string(APPEND content "set(${NAME}_TESTS [==[${names}]==])\n")
file(WRITE ${OUT}.new "${content}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
