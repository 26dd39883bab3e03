# The password of the zip archive the game ships. It is a deployment setting:
# the cache variable ZOR_ARCHIVE_PASSWORD when set, otherwise one generated
# (random) at the first configure and kept in the build folder, so the
# shipped archive is always encrypted. The build writes it to a file beside
# the executable, which the game reads at start-up; it is never printed.
set(ZOR_ARCHIVE_PASSWORD "" CACHE STRING
    "Password of the shipped zip archive; empty: one is generated for this build folder")
mark_as_advanced(ZOR_ARCHIVE_PASSWORD)
set(ZOR_ARCHIVE_PASSWORD_FILE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/archive_password CACHE INTERNAL
    "The archive password file beside the executable")

function(zor_write_archive_password)
  set(password "${ZOR_ARCHIVE_PASSWORD}")
  if(password MATCHES "[\r\n]")
    message(FATAL_ERROR "ZOR_ARCHIVE_PASSWORD must be one line")
  endif()
  if(password STREQUAL "")
    set(generated ${PROJECT_BINARY_DIR}/archive_password.generated)
    if(EXISTS ${generated})
      file(READ ${generated} password)
    endif()
    if(NOT password MATCHES "^[A-Za-z0-9]+$")
      string(RANDOM LENGTH 18
             ALPHABET "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789" password)
      file(WRITE ${generated} "${password}")
      file(CHMOD ${generated} PERMISSIONS OWNER_READ OWNER_WRITE)
    endif()
  endif()
  # Rewritten only when it changes, so the archive is not made again for nothing.
  set(current "")
  if(EXISTS ${ZOR_ARCHIVE_PASSWORD_FILE})
    file(READ ${ZOR_ARCHIVE_PASSWORD_FILE} current)
  endif()
  if(NOT current STREQUAL password)
    file(WRITE ${ZOR_ARCHIVE_PASSWORD_FILE} "${password}")
  endif()
  file(CHMOD ${ZOR_ARCHIVE_PASSWORD_FILE} PERMISSIONS OWNER_READ OWNER_WRITE)
endfunction()
zor_write_archive_password()

find_program(ZOR_ZIP zip)

# zor_password_archive(ARCHIVE TARGET FILES...): the zip archive ARCHIVE of
# the files (stored under their bare names), encrypted with the archive
# password, made at build time by the target TARGET, which zor_data needs.
function(zor_password_archive archive target)
  if(NOT ZOR_ZIP)
    message(WARNING "zip not found: ${archive} is not made (scripts/install-deps.sh installs it)")
    return()
  endif()
  get_filename_component(folder ${archive} DIRECTORY)
  string(REPLACE ";" "|" files "${ARGN}")
  add_custom_command(OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -DZIP=${ZOR_ZIP} -DARCHIVE=${archive} -DFILES=${files}
            -DPASSWORD_FILE=${ZOR_ARCHIVE_PASSWORD_FILE} -P ${PROJECT_SOURCE_DIR}/cmake/ZorMakeArchive.cmake
    DEPENDS ${ARGN} ${ZOR_ARCHIVE_PASSWORD_FILE} ${PROJECT_SOURCE_DIR}/cmake/ZorMakeArchive.cmake
    COMMENT "Making the encrypted archive ${archive}" VERBATIM)
  add_custom_target(${target} DEPENDS ${archive})
  add_dependencies(zor_data ${target})
endfunction()
