# One call registers a GoogleTest executable: it builds the executable, makes a ctest
# entry for each of its tests, and adds its whole run.
#
#   kestrava_add_gtest(<target>
#     SOURCES <file>...              the test sources
#     LIBRARIES <library>...         linked privately: the code under test and a main
#                                    (GTest::gtest_main, or a fixture library's own)
#     [ENVIRONMENT <NAME=value>]     for every per-test entry
#     [LABELS <label>]
#     [TIMEOUT <seconds>]            per test; ctest's default when none
#     [COST <n>]                     ctest starts costly entries first
#     [WHOLE_RUN_TIMEOUT <seconds>]) for the whole run; 300 when none
#
# ENVIRONMENT and LABELS take one value each: gtest_discover_tests splits the
# properties it passes on at every ';'. Further settings (include directories, program
# files, a second gtest_discover_tests with a suffix) follow the call on the target.
#
# The whole run `<target>.WholeRun` (label whole_run) runs the executable as one
# process with its tests in a shuffled order (the seed is printed, so a failing order
# can be replayed with --gtest_random_seed). The per-test entries each start a fresh
# process, so they cannot see one test leaving state behind for the next; the whole
# run can.
include(GoogleTest)

function(kestrava_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg ""
                        "ENVIRONMENT;LABELS;TIMEOUT;COST;WHOLE_RUN_TIMEOUT" "SOURCES;LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS OR arg_KEYWORDS_MISSING_VALUES OR NOT arg_SOURCES)
    message(FATAL_ERROR "kestrava_add_gtest(${target}): give SOURCES, and one value at most "
                        "for ENVIRONMENT, LABELS, TIMEOUT, COST and WHOLE_RUN_TIMEOUT "
                        "(left over: ${arg_UNPARSED_ARGUMENTS}${arg_KEYWORDS_MISSING_VALUES})")
  endif()

  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})

  set(properties "")
  foreach(property IN ITEMS ENVIRONMENT LABELS TIMEOUT COST)
    if(DEFINED arg_${property})
      list(APPEND properties ${property} "${arg_${property}}")
    endif()
  endforeach()
  gtest_discover_tests(${target} NO_PRETTY_VALUES PROPERTIES ${properties})

  set(whole_run_timeout 300)
  if(DEFINED arg_WHOLE_RUN_TIMEOUT)
    set(whole_run_timeout ${arg_WHOLE_RUN_TIMEOUT})
  endif()
  add_test(NAME ${target}.WholeRun COMMAND $<TARGET_FILE:${target}> --gtest_shuffle
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # Costs make ctest start the whole runs first, the longest first, so that they run
  # beside the short per-test entries rather than after them.
  set_tests_properties(${target}.WholeRun PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${whole_run_timeout} LABELS whole_run
    COST ${whole_run_timeout})
endfunction()
