# academy.rooms_screenshot: one picture per room from the rooms' save fixture, each taken by
# `academy --screenshot` with the camera moved to the room by --look-at, and compared with its
# reference in REFERENCES (Tests/fixtures/screenshots/rooms). Every room is taken from a fresh
# copy of FIXTURE (the game saves on the way out, and a run must not start from another's save).
# With -DUPDATE=ON the pictures taken replace the references instead (when a room's picture
# changes on purpose: look at each before committing it).
# Each room: its picture's name, the --look-at value (a cell of the room and the zoom) and the
# frame pictured (FRAMES for "-"): the final exam's is one in which judges hold their signs up
# (the restored lanes start their walks again from the seats).
set(rooms
  Classroom1      "8,7,5"   -
  MidExam         "44,-5,5" -
  FinalExam       "53,17,5" 540
  GenerationRoom  "62,-5,5" -
  BondingYard     "73,3,5"  -
  GroomingStation "53,-5,5" -
)
set(failures "")
list(LENGTH rooms count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET rooms ${i} name)
  list(GET rooms ${j} at)
  list(GET rooms ${k} frames)
  if(frames STREQUAL "-")
    set(frames ${FRAMES})
  endif()
  set(folder ${WORK}/${name})
  file(REMOVE_RECURSE ${folder})
  file(COPY ${FIXTURE}/ DESTINATION ${folder} PATTERN README.md EXCLUDE)
  set(picture ${WORK}/Rooms${name}.png)
  execute_process(COMMAND ${EXE} --data-dir ${folder} --frames ${frames} --screenshot ${picture} --look-at ${at}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${name}: academy exit status ${rc}:\n${out}${err}\n")
    continue()
  endif()
  set(reference ${REFERENCES}/Rooms${name}.png)
  if(UPDATE)
    file(COPY_FILE ${picture} ${reference})
    continue()
  endif()
  execute_process(COMMAND ${COMPARE} ${picture} ${reference} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${name}: ${picture} differs from ${reference}: ${out}${err}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
