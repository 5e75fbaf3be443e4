# Every ctest case has a time limit: a fault that makes a test loop or wait
# fails that test instead of hanging the whole run. The longest case takes a
# few seconds on a loaded 2-core machine; the limit is many times that.
set(vortamel_test_timeout 60)

# Gives each add_test case of the calling folder that has no TIMEOUT of its
# own the default one, once the folder is read to its end.
function(vortamel_time_tests_of_this_folder)
  get_property(scheduled DIRECTORY PROPERTY vortamel_timeouts_scheduled)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY vortamel_timeouts_scheduled TRUE)
    cmake_language(DEFER CALL vortamel_default_timeouts)
  endif()
endfunction()

function(vortamel_default_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${vortamel_test_timeout})
    endif()
  endforeach()
endfunction()

# gtest_discover_tests with a time limit on every case it finds (the default
# one, or TIMEOUT seconds), and the default for the folder's add_test cases.
function(vortamel_discover_tests target)
  cmake_parse_arguments(arg "" "TIMEOUT" "" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${vortamel_test_timeout})
  endif()
  gtest_discover_tests(${target} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  vortamel_time_tests_of_this_folder()
endfunction()
