# Runs the academy headless with no frame limit and interrupts it with SIGNAL once it has run
# for a while: it must end after the frame under way with status 0, having reached the game
# scene. (Like the game, it does not save on quit: what the autosave wrote stands.)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND timeout --preserve-status -s ${SIGNAL} ${AFTER} ${EXE} --headless --data-dir ${WORK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "interrupted with ${SIGNAL}, the run ended with status ${rc}:\n${all}")
endif()
string(FIND "${all}" "Game initialisation progress: 100%" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the run never reached the game:\n${all}")
endif()
