# The generated data set pinned by a list of its files, one line each: the file's SHA-256, two
# blanks and its name (the form sha256sum reads), sorted by name. Run with cmake -P:
#
#   -DMODE=check  runs the generator twice, as two processes, into folders of its own, and fails
#                 when the two runs differ or when they differ from the list, naming each file
#                 that is new, gone or changed;
#   -DMODE=write  runs it twice the same way and, when the runs agree, writes the list anew.
#
#   -DGENERATOR=<the zorv_content executable> -DLIST=<the list> -DWORK=<a scratch folder>
#
# The build runs it: the test `ctest -R HashList` checks, and the target
# `ninja -C build game_data_hashes` writes the list after a change that is meant.
cmake_minimum_required(VERSION 3.20)

foreach(setting MODE GENERATOR LIST WORK)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "game_data_hashes: -D${setting}=... is missing")
  endif()
endforeach()
if(NOT MODE STREQUAL "check" AND NOT MODE STREQUAL "write")
  message(FATAL_ERROR "game_data_hashes: MODE must be check or write, not '${MODE}'")
endif()

# Runs the generator into a fresh folder and sets <out> to the folder's list, one line a file.
function(generate_and_hash folder out)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${GENERATOR} ${folder} RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "game_data_hashes: ${GENERATOR} ended with ${result}:\n${output}")
  endif()
  file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(SORT names)
  set(lines "")
  foreach(name ${names})
    file(SHA256 ${folder}/${name} hash)
    string(APPEND lines "${hash}  ${name}\n")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Sets <out> to what tells list <from> and list <to> apart, one line a file: new, gone or changed.
function(list_differences from to out)
  string(REGEX MATCHALL "[^\n]+" fromLines "${from}")
  string(REGEX MATCHALL "[^\n]+" toLines "${to}")
  foreach(side from to)
    set(${side}Names "")
    foreach(line ${${side}Lines})
      string(SUBSTRING "${line}" 66 -1 name)
      string(SUBSTRING "${line}" 0 64 hash)
      list(APPEND ${side}Names ${name})
      set(${side}_${name} ${hash})
    endforeach()
  endforeach()
  set(differences "")
  foreach(name ${toNames})
    if(NOT DEFINED from_${name})
      string(APPEND differences "  new      ${name}\n")
    elseif(NOT from_${name} STREQUAL to_${name})
      string(APPEND differences "  changed  ${name}\n")
    endif()
  endforeach()
  foreach(name ${fromNames})
    if(NOT DEFINED to_${name})
      string(APPEND differences "  gone     ${name}\n")
    endif()
  endforeach()
  set(${out} "${differences}" PARENT_SCOPE)
endfunction()

generate_and_hash(${WORK}/first first)
generate_and_hash(${WORK}/second second)
if(NOT first STREQUAL second)
  list_differences("${first}" "${second}" differences)
  message(FATAL_ERROR "game_data_hashes: two runs of the generator wrote different files:\n"
                      "${differences}")
endif()

if(MODE STREQUAL "write")
  file(WRITE ${LIST} "${first}")
  string(REGEX MATCHALL "\n" count "${first}")
  list(LENGTH count count)
  message(STATUS "game_data_hashes: ${count} files listed in ${LIST}")
else()
  if(EXISTS ${LIST})
    file(READ ${LIST} pinned)
  else()
    set(pinned "")
  endif()
  if(NOT first STREQUAL pinned)
    list_differences("${pinned}" "${first}" differences)
    message(FATAL_ERROR
            "game_data_hashes: the generated data set is not the one ${LIST} lists:\n"
            "${differences}"
            "When the change is meant, write the list anew with the build's game_data_hashes "
            "target (ninja -C build game_data_hashes) and commit it.")
  endif()
endif()
file(REMOVE_RECURSE ${WORK})
