# A headless run whose start-up reports nothing stops after the stall timeout with a
# non-zero status and a message saying so, instead of running for ever.
execute_process(COMMAND ${EXE} --headless --scene ${SCENE} --data-dir ${WORK} --stall-timeout 1
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "expected a non-zero exit status, got ${rc}\n${out}${err}")
endif()
string(FIND "${out}${err}" "made no progress" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the message does not say the start-up made no progress:\n${out}${err}")
endif()
