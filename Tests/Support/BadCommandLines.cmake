# Runs the executable on command lines it must refuse: each exits with status 2 and writes one
# line, which names the option, the value and what the option takes. The last cases are the
# edges the options still take.
# Each case is two entries: the arguments and the line expected on the error output ("" for a
# command line that must run).
cmake_minimum_required(VERSION 3.25)  # lists keep their empty entries
set(minutes "is not a number of game minutes above 0 and at most 1000000")
set(seconds "is not a number of seconds above 0 and at most 86400")
set(frames "is not a whole number from 1 to 2147483647")
set(seed "is not a whole number from 0 to 18446744073709551615")
set(crowd "is not a whole number from 1 to 100000")
set(tap "is not X,Y@FRAME: a pixel of the 720 x 1280 picture (from its top-left) and a frame from 1")
set(lookat "is not X,Y[,ZOOM]: a map cell (whole numbers from -1000 to 1000) and a zoom above 0 and at most 100")
set(shot "--screenshot ${WORK}/tap.png")
set(scene ${FIXTURES}/scenes/Minimal.json)
set(run "--headless --data-dir ${WORK} --scene ${scene}")
set(cases
  "--headless --minutes nan"       "--minutes: \"nan\" ${minutes}"
  "--headless --minutes inf"       "--minutes: \"inf\" ${minutes}"
  "--headless --minutes 0"         "--minutes: \"0\" ${minutes}"
  "--headless --minutes -3"        "--minutes: \"-3\" ${minutes}"
  "--headless --minutes 1e400"     "--minutes: \"1e400\" ${minutes}"
  "--headless --minutes 1000001"   "--minutes: \"1000001\" ${minutes}"
  "--headless --minutes abc"       "--minutes: \"abc\" ${minutes}"
  "--headless --minutes 3min"      "--minutes: \"3min\" ${minutes}"
  "--minutes 3"                    "--minutes requires --headless"
  "--headless --frames 0"          "--frames: \"0\" ${frames}"
  "--headless --frames -1"         "--frames: \"-1\" ${frames}"
  "--headless --frames 1.5"        "--frames: \"1.5\" ${frames}"
  "--headless --frames 2147483648" "--frames: \"2147483648\" ${frames}"
  "--headless --frames abc"        "--frames: \"abc\" ${frames}"
  "--headless --seed -1"           "--seed: \"-1\" ${seed}"
  "--headless --seed 18446744073709551616" "--seed: \"18446744073709551616\" ${seed}"
  "--headless --seed 0x10"         "--seed: \"0x10\" ${seed}"
  "--headless --seed 2.5"          "--seed: \"2.5\" ${seed}"
  "--headless --seed abc"          "--seed: \"abc\" ${seed}"
  "--headless --crowd 0"           "--crowd: \"0\" ${crowd}"
  "--headless --crowd 100001"      "--crowd: \"100001\" ${crowd}"
  "--headless --crowd 5 --minutes 2" "--minutes excludes --crowd"
  "--headless --stall-timeout 0"   "--stall-timeout: \"0\" ${seconds}"
  "--headless --stall-timeout nan" "--stall-timeout: \"nan\" ${seconds}"
  "--headless --stall-timeout -inf" "--stall-timeout: \"-inf\" ${seconds}"
  "--headless --stall-timeout 86401" "--stall-timeout: \"86401\" ${seconds}"
  "--headless --stall-timeout abc" "--stall-timeout: \"abc\" ${seconds}"
  "--headless --scene ${WORK}/none.json" "--scene: \"${WORK}/none.json\" is not an existing file"
  "--headless --scene ${WORK}"     "--scene: \"${WORK}\" is not an existing file"
  "--headless --data-dir ''"       "--data-dir: \"\" is not a folder name"
  "--screenshot ${WORK}/none/shot.png" "--screenshot: \"${WORK}/none/shot.png\" is not a file name in an existing folder"
  "--screenshot ${WORK}"           "--screenshot: \"${WORK}\" is not a file name in an existing folder"
  "--headless --data-dir ${WORK} --games-service always" "--games-service: \"always\" is not one of guest, signedIn, manualOnly, neverAnswers"
  "--headless --data-dir ${WORK} --saved-games sometimes" "--saved-games: \"sometimes\" is not one of works, openFails, readFails, commitFails, neverAnswers"
  "--headless --player-id ''"      "--player-id: \"\" is not a player id"
  "--headless --frame 3"           "The following arguments were not expected: 3 --frame"
  "${shot} --tap 1,2"              "--tap: \"1,2\" ${tap}"
  "${shot} --tap 1@2,3"            "--tap: \"1@2,3\" ${tap}"
  "${shot} --tap 720,5@1"          "--tap: \"720,5@1\" ${tap}"
  "${shot} --tap 5,1280@1"         "--tap: \"5,1280@1\" ${tap}"
  "${shot} --tap -1,5@1"           "--tap: \"-1,5@1\" ${tap}"
  "${shot} --tap 5,5@0"            "--tap: \"5,5@0\" ${tap}"
  "${shot} --tap 5,5@x"            "--tap: \"5,5@x\" ${tap}"
  "${shot} --tap 1,1@1 --tap 5,5" "--tap: \"5,5\" ${tap}"
  "--headless --tap 5,5@1"         "--tap requires --screenshot"
  "--headless --look-at 5"         "--look-at: \"5\" ${lookat}"
  "--headless --look-at 5,x"       "--look-at: \"5,x\" ${lookat}"
  "--headless --look-at 1.5,2"     "--look-at: \"1.5,2\" ${lookat}"
  "--headless --look-at 1001,0"    "--look-at: \"1001,0\" ${lookat}"
  "--headless --look-at 0,-1001"   "--look-at: \"0,-1001\" ${lookat}"
  "--headless --look-at 3,4,"      "--look-at: \"3,4,\" ${lookat}"
  "--headless --look-at 3,4,0"     "--look-at: \"3,4,0\" ${lookat}"
  "--headless --look-at 3,4,nan"   "--look-at: \"3,4,nan\" ${lookat}"
  "--headless --look-at 3,4,100.5" "--look-at: \"3,4,100.5\" ${lookat}"
  "--headless --look-at 3,4,2,1"   "--look-at: \"3,4,2,1\" ${lookat}"
  "--headless --look-at ''"        "--look-at: \"\" ${lookat}"
  "${run} --frames 1 --seed 0"     ""
  "${run} --frames 1 --seed 18446744073709551615" ""
  "${run} --frames 1 --stall-timeout 86400" ""
  "${run} --frames 1 --look-at -1000,1000,100" ""
  "${run} --frames 1 --look-at 0,0" ""
  "${run} --frames 2 ${shot} --tap 0,0@1 --tap 719,1279@2" ""
  # Both largest values pass their checks; only then is the pair refused.
  "${run} --frames 2147483647 --minutes 1000000" "--frames excludes --minutes"
)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET cases ${i} arguments)
  list(GET cases ${j} expected)
  # The shell splits the arguments, so '' passes an empty one.
  execute_process(COMMAND sh -c "exec \"$0\" ${arguments}" ${EXE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      string(APPEND failures "academy ${arguments}\n  status ${rc}, expected 0:\n${out}${err}\n")
    endif()
  elseif(NOT rc EQUAL 2 OR NOT err STREQUAL "${expected}\n" OR NOT out STREQUAL "")
    string(APPEND failures "academy ${arguments}\n  status ${rc}, expected 2\n  wrote   [${out}${err}]\n  expected [${expected}\n]\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
