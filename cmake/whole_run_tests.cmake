# Every GoogleTest executable also runs whole, as one process with its tests in a
# shuffled order (the seed is printed, so a failing order can be replayed with
# --gtest_random_seed). The per-test entries that gtest_discover_tests makes each start
# a fresh process, so they cannot see one test leaving state behind for the next; the
# whole run can.

# True in `out` when `target`, or a library of this project that it links, links
# GoogleTest.
function(_kestrava_links_googletest target out)
  set(found FALSE)
  set(pending ${target})
  set(seen "")
  while(pending AND NOT found)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^GTest::")
      set(found TRUE)
    elseif(TARGET ${current})
      get_target_property(imported ${current} IMPORTED)
      if(NOT imported)
        get_target_property(direct ${current} LINK_LIBRARIES)
        get_target_property(usage ${current} INTERFACE_LINK_LIBRARIES)
        foreach(library IN LISTS direct usage)
          # A static library lists its private dependencies as $<LINK_ONLY:name>.
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
          if(library AND NOT library MATCHES "-NOTFOUND$")
            list(APPEND pending ${library})
          endif()
        endforeach()
      endif()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_kestrava_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _kestrava_collect_targets(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Adds the whole run `<target>.WholeRun` (label whole_run) for each GoogleTest
# executable defined in this directory or below. Call it after the last
# add_subdirectory. A target's property KESTRAVA_WHOLE_RUN_TIMEOUT (seconds) replaces
# the default of 300.
function(kestrava_add_whole_runs)
  _kestrava_collect_targets(${CMAKE_CURRENT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    _kestrava_links_googletest(${target} is_gtest)
    if(NOT is_gtest)
      continue()
    endif()
    get_target_property(timeout ${target} KESTRAVA_WHOLE_RUN_TIMEOUT)
    if(NOT timeout)
      set(timeout 300)
    endif()
    get_target_property(workdir ${target} BINARY_DIR)
    add_test(NAME ${target}.WholeRun COMMAND $<TARGET_FILE:${target}> --gtest_shuffle
             WORKING_DIRECTORY ${workdir})
    # Costs make ctest start the whole runs first, the longest first, so that they run beside
    # the short per-test entries rather than after them.
    set_tests_properties(${target}.WholeRun PROPERTIES
      ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${timeout} LABELS whole_run COST ${timeout})
  endforeach()
endfunction()
