# Runs `academy --headless --minutes 2` on a data folder where nothing can be saved:
#   CASE=file      the data folder is a file;
#   CASE=readonly  the data folder is a folder that cannot be written. Root writes through a
#                  folder's permissions, so as root the folder is mounted read-only in a mount
#                  namespace of the run's own (it ends with the run);
#   CASE=full      the data folder is on a full disk (a small memory file system, mounted the
#                  same way).
# Where a mount is needed and not allowed, the case is skipped with a message saying why.
# The run must end with a non-zero status, log "Save Game Failed" and say in its summary how
# many saves failed and why the last did.
if(IS_DIRECTORY ${WORK})
  file(CHMOD ${WORK} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(REMOVE_RECURSE ${WORK})
set(command ${EXE} --headless --data-dir ${WORK} --minutes 2)

# Runs the game after `setup` (shell commands on the folder, $0) in a mount namespace of its
# own, so what is mounted there ends with the run; skips the case where that is not allowed.
macro(run_mounted setup)
  execute_process(COMMAND unshare --mount sh -c "${setup}" ${WORK}
    RESULT_VARIABLE mountable OUTPUT_QUIET ERROR_VARIABLE why)
  if(NOT mountable EQUAL 0)
    message("SKIPPED: ${why_skip} and this user cannot mount a folder of its own (${mountable} ${why})")
    return()
  endif()
  # (No semicolon in the shell's text: the command is a CMake list.)
  set(command unshare --mount sh -c "${setup} || exit 99\nexec \"$@\"" ${WORK} ${command})
endmacro()

if(CASE STREQUAL "file")
  file(WRITE ${WORK} "a file where the data folder should be\n")
elseif(CASE STREQUAL "readonly")
  file(MAKE_DIRECTORY ${WORK})
  file(CHMOD ${WORK} PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E touch ${WORK}/probe RESULT_VARIABLE writable)
  if(writable EQUAL 0)
    # The permissions do not hold (root): the folder is mounted read-only for this run alone.
    file(REMOVE ${WORK}/probe)
    set(why_skip "this user writes through the folder's permissions")
    run_mounted("mount --bind -o ro \"$0\" \"$0\"")
  endif()
elseif(CASE STREQUAL "full")
  # A disk of 64 KiB for this run alone, filled before the game starts.
  file(MAKE_DIRECTORY ${WORK})
  set(why_skip "a full disk needs a file system of the test's own")
  run_mounted("mount -t tmpfs -o size=64k tmpfs \"$0\" && mkdir \"$0/kennova\" && (head -c 1000000 /dev/zero > \"$0/filler\" 2>/dev/null || true)")
else()
  message(FATAL_ERROR "CASE must be file, readonly or full")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(CASE STREQUAL "readonly")
  file(CHMOD ${WORK} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
set(all "${out}${err}")
if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "a run that saved nothing ended with status ${rc}:\n${all}")
endif()
string(FIND "${err}" "Save Game Failed - Error:" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no failed save is logged:\n${all}")
endif()
string(FIND "${out}" "Autoplay: 2.0 game minutes" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the run printed no summary:\n${all}")
endif()
string(REGEX MATCH "\nSaves: 0 written, ([0-9]+) failed \\(the last: [^\n]+\\)\n" line "${out}")
if(NOT line OR CMAKE_MATCH_1 LESS 2)
  message(FATAL_ERROR "the summary does not show the failed saves (two or more in two minutes):\n${out}")
endif()
# The reason is the system's, for the folder or the file the save could not make.
set(reasons file "Not a directory" readonly "Read-only file system|Permission denied" full "No space left on device")
list(FIND reasons ${CASE} at)
math(EXPR at "${at} + 1")
list(GET reasons ${at} reason)
if(NOT line MATCHES "${reason}")
  message(FATAL_ERROR "the last failure does not say \"${reason}\":${line}")
endif()
message(STATUS "status ${rc};${line}")
