# cmake -DNM=<nm> -DOBJECTS=<file naming the objects, one a line> -DOUTPUT=<list> -P data_symbols.cmake
# Writes the linker's dynamic list of the variables the objects define (not their vtables, VTTs or
# typeinfo): a program that uses one may hold its own copy, which the library must use too, while
# everything else the library defines binds within it. The list is rewritten only when it changes.
file(STRINGS ${OBJECTS} objects)
execute_process(COMMAND ${NM} --defined-only --extern-only --format=posix ${objects}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "(^|\n)[^ \n]+ [BDGRSVu] " variables "${symbols}")
list(TRANSFORM variables REPLACE "^\n?([^ ]+) . $" "\\1")
list(FILTER variables EXCLUDE REGEX "^_ZT[VTIS]")
list(REMOVE_DUPLICATES variables)
list(SORT variables)
set(content "{\n")
foreach(variable ${variables})
  string(APPEND content "  \"${variable}\";\n")
endforeach()
string(APPEND content "};\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUTPUT} "${content}")
endif()
