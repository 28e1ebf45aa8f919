# Draws the game scene's start with the software renderer from an empty data folder (a first
# start: the camera at its starting place, the map at level 1) into OUT. A folder left by an
# earlier run would restore its camera and level, so the folder is made afresh. With MAKE_SAVE
# (a command line, run with the folder as its first argument) the folder gets a save first and
# the picture is of that save's game; with FIXTURE (a committed data folder) the folder gets a
# copy of it instead. ARGS (a list) goes on the game's command line, such as the taps that open
# a menu before the picture is taken.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(FIXTURE)
  file(COPY ${FIXTURE}/ DESTINATION ${WORK} PATTERN README.md EXCLUDE)
endif()
if(MAKE_SAVE)
  list(INSERT MAKE_SAVE 1 ${WORK})
  execute_process(COMMAND ${MAKE_SAVE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${MAKE_SAVE}: exit status ${rc}:\n${out}${err}")
  endif()
endif()
execute_process(COMMAND ${EXE} --data-dir ${WORK} --frames ${FRAMES} --screenshot ${OUT} ${ARGS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit status ${rc}:\n${out}${err}")
endif()
