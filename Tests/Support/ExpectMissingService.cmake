# Runs the executable on a game scene that lacks a service: a non-zero exit status and a
# message naming the contract and the component that needed it (EXPECT: words separated by |).
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${EXE} --headless --scene ${SCENE} --data-dir ${WORK} --frames 60
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "expected a non-zero exit status, got 0\n${out}${err}")
endif()
string(REPLACE "|" ";" words "${EXPECT}")
foreach(word ${words})
  string(FIND "${out}${err}" "${word}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not name '${word}':\n${out}${err}")
  endif()
endforeach()
