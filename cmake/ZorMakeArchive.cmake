# Run as a script (cmake -P) by zor_password_archive: makes ARCHIVE afresh
# from FILES ("|"-separated), encrypted with the password in PASSWORD_FILE.
# The password goes to zip from here, so the build log never shows it.
file(READ ${PASSWORD_FILE} password)
if(password STREQUAL "")
  message(FATAL_ERROR "the archive password file ${PASSWORD_FILE} is empty")
endif()
string(REPLACE "|" ";" files "${FILES}")
file(REMOVE ${ARCHIVE})
execute_process(COMMAND ${ZIP} -q -X -j -P ${password} ${ARCHIVE} ${files}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  file(REMOVE ${ARCHIVE})
  message(FATAL_ERROR "zip could not make ${ARCHIVE} (status ${result})")
endif()
