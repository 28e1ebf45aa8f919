# Runs `academy --headless --minutes N` into an empty data folder: it must exit 0 and print the
# summary of the autoplay's run.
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
