# Runs `academy --headless --minutes N` into an empty data folder: it must exit 0 and print the
# summary of the autoplay's run. With ROOMS (a list of station names) each of them must show
# tuition earned in the summary, and students that finished there.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXE} --headless --data-dir ${WORK} --minutes ${MINUTES}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit status ${rc}:\n${out}${err}")
endif()
foreach(line "Autoplay: ${MINUTES}.0 game minutes" "Students:" "Gold:" "First purchase at game second"
             "Tuition per station" "Main rooms" "Registration Desk")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the summary has no \"${line}\":\n${out}")
  endif()
endforeach()
string(FIND "${out}" "Tuition per station" at)
string(SUBSTRING "${out}" ${at} -1 tuition)
foreach(room IN LISTS ROOMS)
  string(REGEX MATCH "\n  ${room} +([0-9]+) +([0-9]+)" line "${tuition}")
  if(NOT line)
    message(FATAL_ERROR "the summary has no tuition line for ${room}:\n${tuition}")
  endif()
  if(CMAKE_MATCH_1 EQUAL 0 OR CMAKE_MATCH_2 EQUAL 0)
    message(FATAL_ERROR "${room} earned ${CMAKE_MATCH_1} gold from ${CMAKE_MATCH_2} students in ${MINUTES} game minutes:\n${tuition}")
  endif()
  message(STATUS "${room}: ${CMAKE_MATCH_1} gold, ${CMAKE_MATCH_2} students")
endforeach()
