# Runs the executable on a scene that must be rejected: non-zero exit and a message naming
# the file, the object and the field.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${EXE} --headless --scene ${SCENE} --data-dir ${WORK} --frames 10
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "expected a non-zero exit status, got 0\n${out}${err}")
endif()
foreach(word ${EXPECT} ${EXPECT2} ${EXPECT3})
  string(FIND "${out}${err}" "${word}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not name '${word}':\n${out}${err}")
  endif()
endforeach()
