# The monkey started over a damaged saved game: a fresh data folder whose progress.json holds the form named by
# FORM, then `playtest monkey` over it. The first start sets the file aside and plays on from a new game; the run
# must pass all the same.
#   cmake -DPLAYTEST=path/to/playtest -DFOLDER=dir -DFORM=array|empty|cut -DFRAMES=n -P MonkeyOnDamagedSave.cmake

if(FORM STREQUAL "array")
  set(text "[1]")
elseif(FORM STREQUAL "empty")
  set(text "")
elseif(FORM STREQUAL "cut")
  # A save cut off in the middle of a member, as when the power goes mid-write on a file system that keeps the
  # half it had.
  set(text "{\n  \"#checksum\": 1093466219,\n  \"_appVersion\": 7,\n  \"_coin\": 1")
else()
  message(FATAL_ERROR "unknown form '${FORM}'")
endif()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(WRITE "${FOLDER}/progress.json" "${text}")
execute_process(COMMAND "${PLAYTEST}" monkey --seed 1 --frames ${FRAMES} --data-dir "${FOLDER}"
                RESULT_VARIABLE result)
if(NOT EXISTS "${FOLDER}/progress.json.damaged")
  message(FATAL_ERROR "the damaged save was not set aside")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the monkey failed over a damaged save (${result})")
endif()
