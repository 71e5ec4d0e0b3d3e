# Run with cmake -P -DBINARIES=<test binary>|<test binary>...: fails when a
# parameterised test of any binary prints its parameter as raw bytes, which
# happens when the parameter type has neither PrintTo nor operator<<.
string(REPLACE "|" ";" binaries "${BINARIES}")
set(raw_names "")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${binary} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${binary} --gtest_list_tests failed")
  endif()
  string(REGEX MATCHALL "[^\n]*GetParam\\(\\) = [0-9]+-byte object <[^\n]*" found "${listing}")
  foreach(line IN LISTS found)
    string(SUBSTRING "${line}" 0 120 line)
    string(APPEND raw_names "\n  ${binary}: ${line}")
  endforeach()
endforeach()
if(raw_names)
  message(FATAL_ERROR "parameters printed as raw bytes (give the type a PrintTo):${raw_names}")
endif()
